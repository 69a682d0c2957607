#pragma once
// What a register form needs of the user-control layer, which lives above the
// shell: the rights of its actions at creation and the audit and permission
// viewers. That layer installs its implementations when the program starts;
// without them a form keeps its actions as designed and the two viewers
// cannot open.
#include <QList>
#include <QString>

class QAction;
class QWidget;
class TModel;

class IFonteDireitos {
public:
    virtual ~IFonteDireitos() = default;
    // Sets the enabled state of the form's guarded actions for the logged user.
    virtual void AplicaDireitos(QWidget& p_Formulario, const QList<QAction*>& p_Acoes) = 0;
};

struct TPedidoAuditoria {
    int usuario = 0;
    int supervisor = 0;
    QString tabela;
    QString chave;
    QString operacao;
    QString classeFormulario;
    QString tituloFormulario;
    QString pesquisa;
};

class IVisoresControle {
public:
    virtual ~IVisoresControle() = default;
    virtual void MostraFormAuditoria(const TPedidoAuditoria& p_Pedido) = 0;
    // The viewer adds the module label of the user-control component.
    virtual void MostraFormPermissoes(const QString& p_NomeComponente, const QString& p_Titulo) = 0;
};

// The audit writer of the saves: appends to the current script the row that
// records the object's inclusion or alteration (against the copy taken when
// it was loaded), so that both commit or neither. False when the row was due
// and could not be made (already reported): the save must stop.
class IAuditoriaCadastro {
public:
    virtual ~IAuditoriaCadastro() = default;
    virtual bool GeraLogTabela(const TModel& p_Objeto, const TModel* p_CopiaObjeto, const QString& p_Operacao,
                               const QString& p_ClasseFormulario, const QString& p_Apelido) = 0;
};

// Process-wide; not owned. nullptr removes.
void DefineFonteDireitos(IFonteDireitos* p_Fonte);
IFonteDireitos* FonteDireitos();
void DefineVisoresControle(IVisoresControle* p_Visores);
IVisoresControle* VisoresControle();
void DefineAuditoriaCadastro(IAuditoriaCadastro* p_Auditoria);
IAuditoriaCadastro* AuditoriaCadastro();

// Set while a register form runs a long button action; the main window's
// form actions and global keys do nothing meanwhile.
extern bool EmProcessamento;
