#pragma once
// Installs, once at start, what the lower layers reach through hooks: the
// message form, the form classes, the company-data loader, the cash desk,
// the user control of the main window.
void InstalaLigacoesPrograma();
