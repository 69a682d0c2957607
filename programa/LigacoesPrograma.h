#pragma once
// Installs, once at start, what the lower layers reach through hooks: the
// message form, the form classes, the company-data loader, the cash desk,
// the rights, viewers and audit of the register forms, the user control of
// the main window.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

void InstalaLigacoesPrograma();

// Every hook the program needs, by name, with whether it is set now. The
// main window's user control and the user-control form are set when the
// program makes them, after InstalaLigacoesPrograma.
struct TLigacaoPrograma {
    QString nome;
    std::function<bool()> instalada;
};
const std::vector<TLigacaoPrograma>& TabelaLigacoesPrograma();
// The names of the hooks not set, in table order.
QStringList LigacoesNaoInstaladas();
