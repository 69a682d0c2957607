#pragma once
// The first administrator's rights, written by the database tool with their
// keys: one right per action of the main window, and one per form component
// of the rights catalogue.
#include <QString>
#include <QStringList>

#include <vector>

// The main window's actions that carry a form number or a handler of their own.
const QStringList& AcoesJanelaPrincipal();

struct TDireitoAdministrador {
    QString tabela;  // UC_PERMISSOES or UC_PERMISSOESEX
    QString modulo, componente, formulario;
    QString chave;
};

// Every row, keys made for the administrator's id.
std::vector<TDireitoAdministrador> DireitosAdministrador();
