/*
 * Opens or locks the catalogued components of one form according to the rights rows of the logged
 * user and his profile. Loaded, called directly or by the form's first show, runs ApplyRights and
 * then enters the object in the user control's ControlList; the destructor takes it out again.
 * ApplyRights reads the valid rows and passes each component name to LiberaComponente or
 * BloqueiaComponente, which look it up among the form's children. If the rows cannot be read, all
 * the catalogued components are locked.
 */
#include "users/rights/UCControls.h"

#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "core/data/DataSetMemoria.h"
#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"
#include "users/rights/UCCampoFormulario.h"

#include <QAction>
#include <QEvent>
#include <QRegularExpression>
#include <QWidget>

#include <set>

// Looked up at each call and not cached, so a field that appears in the dataset later is still
// found.
TCampoMemoria* TUCCampoFormulario::Campo() const
{
    return m_DataSet.ProcuraCampo(m_Campo);
}

QString HideField(const TCampoMemoria&, const QVariant&)
{
    return TEXTO_CAMPO_BLOQUEADO;
}

TUCControls::TUCControls(QObject* p_Form, TUserControl* p_UserControl)
    : QObject(p_Form), m_UserControl(p_UserControl)
{
    if (!m_UserControl && FrmUserControl())
        m_UserControl = FrmUserControl()->UserControlDUXOR();
    if (p_Form)
        p_Form->installEventFilter(this);
}

// Returning false lets the form go on handling its own events. Later shows do not apply the rights
// again.
bool TUCControls::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Objeto == Form() && p_Evento->type() == QEvent::Show && !m_Carregado)
        Loaded();
    return false;
}

// Leaves the list here, while a QPointer to this object can still be made and matched.
TUCControls::~TUCControls()
{
    Desregistra();
}

QString TUCControls::AccessType() const
{
    return m_UserControl ? QString::fromLatin1(m_UserControl->metaObject()->className()) : QString();
}

QString TUCControls::ActiveForm() const
{
    return Form() ? Form()->objectName() : QString();
}

QString TUCControls::NomeFormularioBase(const QString& p_NomeForm)
{
    static const QRegularExpression copia(QStringLiteral("_([0-9]+)$"));
    const QRegularExpressionMatch m = copia.match(p_NomeForm);
    // A suffix counts as a copy number only when it is not zero: "FrmCidade_0" keeps its full
    // name. Digits too long for a 64-bit number convert to 0 and are kept as well.
    if (!m.hasMatch() || m.captured(1).toLongLong() == 0)
        return p_NomeForm;
    return p_NomeForm.left(p_NomeForm.indexOf(m.captured(0)));
}

QString TUCControls::FormName() const
{
    return NomeFormularioBase(ActiveForm());
}

// The query and the row keys use the exact spelling, so a form named "frmcidade" must ask for
// "FrmCidade" if the catalogue has it so. A name not in the catalogue is returned as it is.
QString TUCControls::FormNameCatalogo() const
{
    const QString nome = FormName();
    if (m_UserControl)
        for (const TUCExtraRightsItem& item : m_UserControl->ExtraRights.Itens())
            if (item.FormName().compare(nome, Qt::CaseInsensitive) == 0)
                return item.FormName();
    return nome;
}

void TUCControls::SetGroupName(const QString& p_GroupName)
{
    if (p_GroupName == m_GroupName)
        return;
    m_GroupName = p_GroupName;
    if (m_UserControl)
        m_UserControl->ExtraRights.DefineGrupoDoFormulario(ActiveForm(), p_GroupName);
}

void TUCControls::ListComponents(const QString& p_FormName, QStringList& p_Lista) const
{
    p_Lista.clear();
    if (m_UserControl)
        p_Lista = m_UserControl->ExtraRights.ComponentesDoFormulario(p_FormName);
}

void TUCControls::Loaded()
{
    m_Carregado = true;
    ApplyRights();
    if (m_UserControl && !m_UserControl->ControlList().contains(this))
        m_UserControl->ControlList().append(this);
}

void TUCControls::Desregistra()
{
    if (m_UserControl)
        m_UserControl->ControlList().removeAll(QPointer<QObject>(this));
}

// Rights add up: a component is open if the user or the profile has a valid row for it.
void TUCControls::ApplyRights()
{
    if (!m_UserControl)
        return;
    TUserControl& uc = *m_UserControl;
    // Outside passive mode, with nobody logged in, the components stay as they are.
    if (uc.LoginMode != TUCLoginMode::lmPassive && uc.CurrentUser().UserID == 0)
        return;
    QStringList componentes;
    ListComponents(FormName(), componentes);
    if (!uc.DataConnector() || !uc.DataConnector()->UCFindDataConnection()) {
        LockControls();
        return;
    }
    const TUCTableRights& t = uc.TableRights;
    // Gives the component names with a valid row for one id on this form. Rows count under the
    // application alone or under application and module. The stored key must equal the hash of id,
    // form and component joined, so for id 7 "7FrmCidadeBtnX" is hashed; a row with another key is
    // treated as absent.
    auto validos = [&](int p_Id) {
        const QString sql =
            QStringLiteral("SELECT %1 AS UserID, %2 AS ObjFormName, %3 AS ObjName, %4 AS UCKey FROM %5EX "
                           "WHERE %1 = %6 AND (%7 = %8 OR %7 = %9)")
                .arg(t.FieldUserID, t.FieldFormName, t.FieldComponentName, t.FieldKey, t.TableName,
                     QString::number(p_Id), t.FieldModule,
                     QuotedStr(uc.ApplicationID + QLatin1Char(':') + uc.ModuloID), QuotedStr(uc.ApplicationID)) +
            QStringLiteral(" AND %1 = ").arg(t.FieldFormName) + QuotedStr(FormNameCatalogo());
        std::set<QString> nomes;
        std::unique_ptr<TDataSetMemoria> ds = uc.AbreConsulta(sql);
        for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
            const QString nome = ds->CampoPorNome(QStringLiteral("ObjName")).ComoTexto();
            if (ds->CampoPorNome(QStringLiteral("UCKey")).ComoTexto() ==
                HashSenha(ds->CampoPorNome(QStringLiteral("UserID")).ComoTexto() +
                          ds->CampoPorNome(QStringLiteral("ObjFormName")).ComoTexto() + nome))
                nomes.insert(nome);
        }
        return nomes;
    };
    try {
        const std::set<QString> doUsuario = validos(uc.CurrentUser().UserID);
        // With components A, B and C, a user row for A and a profile row for B, this loop leaves
        // only A open and the next one adds B; C stays locked. Opening first also undoes a lock
        // from an earlier run.
        for (const QString& nome : componentes) {
            LiberaComponente(nome);
            if (!doUsuario.count(nome))
                BloqueiaComponente(nome);
        }
        const std::set<QString> doPerfil = validos(uc.CurrentUser().Profile);
        for (const QString& nome : componentes)
            if (doPerfil.count(nome))
                LiberaComponente(nome);
    } catch (const EUCFalhaBanco&) {
        // The rows could not be read (already shown): nothing is allowed.
        LockControls();
    }
}

void TUCControls::LockControls()
{
    QStringList componentes;
    ListComponents(FormName(), componentes);
    for (const QString& nome : componentes)
        BloqueiaComponente(nome);
}

// Tries a widget, then an action, then a dataset field, and acts on the first kind found. A name
// the form does not have is ignored.
void TUCControls::LiberaComponente(const QString& p_Nome)
{
    QObject* form = Form();
    if (!form)
        return;
    if (auto* w = form->findChild<QWidget*>(p_Nome)) {
        w->setEnabled(true);
        w->setVisible(true);
    } else if (auto* a = form->findChild<QAction*>(p_Nome)) {
        a->setEnabled(true);
        a->setVisible(true);
        if (m_UserControl)
            emit m_UserControl->OnApplyRightsActionIt(a);
    } else if (auto* c = form->findChild<TUCCampoFormulario*>(p_Nome)) {
        if (TCampoMemoria* campo = c->Campo()) {
            campo->DefineSomenteLeitura(false);
            campo->DefineVisivel(true);
            campo->DefineAoObterTexto(nullptr);
        }
    }
}

void TUCControls::BloqueiaComponente(const QString& p_Nome)
{
    QObject* form = Form();
    if (!form)
        return;
    // Hidden by default; with naDisabled the component stays in view but cannot be used.
    const bool mostra = NotAllowed == TUCNotAllowed::naDisabled;
    if (auto* w = form->findChild<QWidget*>(p_Nome)) {
        w->setEnabled(false);
        w->setVisible(mostra);
    } else if (auto* a = form->findChild<QAction*>(p_Nome)) {
        a->setEnabled(false);
        a->setVisible(mostra);
        if (m_UserControl)
            emit m_UserControl->OnApplyRightsActionIt(a);
    } else if (auto* c = form->findChild<TUCCampoFormulario*>(p_Nome)) {
        if (TCampoMemoria* campo = c->Campo()) {
            campo->DefineSomenteLeitura(true);
            campo->DefineVisivel(mostra);
            // The field's value is untouched: HideField only replaces the text shown, until
            // LiberaComponente removes it.
            campo->DefineAoObterTexto(&HideField);
        }
    }
}
