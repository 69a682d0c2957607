#pragma once
// Registers the report forms of the books and lists by their class names.
void RegistraFormulariosRelatorios();
