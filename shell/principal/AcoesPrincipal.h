#pragma once
// The main window's actions: every form of the system with its number
// (Tag), its class name (HelpKeyword) and its caption, and the pages and
// groups of the ribbon that show them.
#include <QList>
#include <QString>

struct TDefinicaoAcao {
    int tag;
    const char* nome;
    const char* legenda;
    const char* classe;  // empty: no form of its own
    bool propria;        // a handler of its own instead of opening a tab
};

struct TDefinicaoGrupo {
    const char* nome;
    const char* legenda;
    QList<const char*> acoes;
};

struct TDefinicaoPagina {
    const char* nome;
    const char* legenda;
    QList<TDefinicaoGrupo> grupos;
};

const QList<TDefinicaoAcao>& TabelaAcoesPrincipal();
const QList<TDefinicaoPagina>& TabelaRibbonPrincipal();
