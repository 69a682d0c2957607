#pragma once
// Registers the Livro de Feitos forms and their listings by class name: the
// cases, the natures, the situations and a case's progress entries.
void RegistraFormulariosFeitos();
