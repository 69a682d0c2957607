/*
 * Shows the rights of one user or profile as two trees of ticks and hands the ticked ones to
 * GravaDireitos. The first show builds the trees from the public fields, so those have to be
 * filled before it. Each leaf keeps its state in the PapelSelecionado role: 0 is off, 1 is granted
 * directly, 2 is held through the profile. Clicks and the bulk buttons leave the 2s alone, and a
 * save gathers just the 1s. The ticks of the action tree also enable or disable groups of the
 * control tree, a link refreshed on entering the control page and again before saving.
 */
#include "users/permissoes/UserPermis.h"

#include "core/data/DataSetMemoria.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "users/control/UserControl.h"
#include "users/permissoes/UC_PermissoesCTR.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Drops the mnemonic marks, so "&Cidades" is listed as "Cidades". AtualizaControlesPelasAcoes
// compares this bare text with the group titles, and a leftover mark would break the match.
QString SemE(QString p_Texto) { return p_Texto.remove(QLatin1Char('&')); }

// Scans the rows for a component name, trimming the stored value but not the one asked for. A null
// p_Formulario leaves the form out of the test, while an empty but non-null one is compared like
// any other. A missing or closed dataset, or one without ObjName, counts as holding nothing.
bool Contem(TDataSetMemoria* p_Dados, const QString& p_Nome, const QString& p_Formulario = QString())
{
    if (!p_Dados || !p_Dados->Ativo())
        return false;
    const TCampoMemoria* nome = p_Dados->ProcuraCampo(QStringLiteral("ObjName"));
    const TCampoMemoria* form = p_Dados->ProcuraCampo(QStringLiteral("FormName"));
    if (!nome)
        return false;
    for (int i = 0; i < p_Dados->QuantidadeRegistros(); ++i)
        if (p_Dados->ValorEm(i, nome->Indice()).toString().trimmed() == p_Nome &&
            (p_Formulario.isNull() ||
             (form && p_Dados->ValorEm(i, form->Indice()).toString().trimmed() == p_Formulario)))
            return true;
    return false;
}

// The tree belongs to p_Pai, and so does the layout made here, so p_Pai must not have a layout
// yet.
QTreeWidget* NovaArvore(const char* p_Nome, QWidget* p_Pai)
{
    auto* t = new QTreeWidget(p_Pai);
    t->setObjectName(QLatin1String(p_Nome));
    t->setHeaderHidden(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(p_Pai))->addWidget(t);
    return t;
}

}  // namespace

TUserPermis::TUserPermis(QWidget* p_Dono)
    : QDialog(p_Dono)
{
    setObjectName(QStringLiteral("Permissões"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    LbDescricao = new QLabel(QStringLiteral("Permissões do Usuário:"), this);
    LbDescricao->setObjectName(QStringLiteral("LbDescricao"));
    lbUser = new QLabel(this);
    lbUser->setObjectName(QStringLiteral("lbUser"));
    topo->addWidget(LbDescricao);
    topo->addSpacing(5);
    topo->addWidget(lbUser, 1);
    raiz->addLayout(topo);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageMenu = new QWidget;
    PageMenu->setObjectName(QStringLiteral("PageMenu"));
    PageAction = new QWidget;
    PageAction->setObjectName(QStringLiteral("PageAction"));
    PageControls = new QWidget;
    PageControls->setObjectName(QStringLiteral("PageControls"));
    TreeAction = NovaArvore("TreeAction", PageAction);
    TreeControls = NovaArvore("TreeControls", PageControls);
    // No main menu in this program: its page stays out.
    PageControl->addTab(PageAction, QStringLiteral("Ações"));
    PageControl->addTab(PageControls, QStringLiteral("Controles"));
    raiz->addWidget(PageControl, 1);
    auto* botoes = new QHBoxLayout;
    // Each button joins the row as it is made, so the order of the calls below is the order on
    // screen.
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
        return b;
    };
    BtLibera = botao("BtLibera", QStringLiteral("&Liberar tudo"));
    BtLiberaParcial = botao("BtLiberaParcial", QStringLiteral("Liberar parcial"));
    BtLiberaParcial->setToolTip(QStringLiteral("Libera todos os controles, exceto:\r\nAuditoria\r\nVer Permissões"));
    BtBloqueia = botao("BtBloqueia", QStringLiteral("&Bloquear tudo"));
    BtGrava = botao("BtGrava", QStringLiteral("&Gravar"));
    BtCancel = botao("BtCancel", QStringLiteral("&Cancelar"));
    raiz->addLayout(botoes);
    // The window opens on the action page, where these two are not offered; the currentChanged
    // handler below shows them on the control page.
    BtLiberaParcial->hide();
    BtGrava->hide();

    connect(TreeAction, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { AlternaNo(i); });
    connect(TreeControls, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { AlternaNo(i); });
    connect(BtLibera, &QPushButton::clicked, this, [this] { Libera(false); });
    connect(BtLiberaParcial, &QPushButton::clicked, this, [this] { Libera(true); });
    connect(BtBloqueia, &QPushButton::clicked, this, [this] { Bloqueia(); });
    connect(BtGrava, &QPushButton::clicked, this, [this] { Grava(); });
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the tabs were added, so building the window does not run it. Entering the
    // control page applies the ticks just made on the action page.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        const bool controles = PageControl->currentWidget() == PageControls;
        BtLiberaParcial->setVisible(controles);
        BtGrava->setVisible(controles);
        if (controles)
            AtualizaControlesPelasAcoes();
    });
}

void TUserPermis::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Showing the window again must not rebuild the trees, which would throw away ticks not yet
    // saved.
    if (!m_Montado)
        MontaArvores();
}

// A node without the role, such as a group, reads as 0.
int TUserPermis::Selecionado(const QTreeWidgetItem* p_No) { return p_No->data(0, PapelSelecionado).toInt(); }

// Sets the stored value and the tick together: 0 unticked, 1 ticked, 2 half ticked. The other
// methods read the stored value and not the tick, so a change made to the tick alone is not saved.
void TUserPermis::DefineSelecionado(QTreeWidgetItem* p_No, int p_Valor)
{
    p_No->setData(0, PapelSelecionado, p_Valor);
    p_No->setCheckState(0, p_Valor == 0 ? Qt::Unchecked : p_Valor == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void TUserPermis::MontaArvores()
{
    // Set here and not in showEvent, so a direct call before the first show also counts as the
    // build.
    m_Montado = true;
    TreeAction->clear();
    TreeControls->clear();
    // Actions by category, sorted by category and name.
    QList<QAction*> acoes;
    for (QAction* a : Acoes)
        if (a && Tag(a) > 0)
            acoes << a;
    // Rows of one category must lie side by side, since the loop below opens a new group at each
    // change of category. Within a category the order follows objectName, not the caption shown.
    std::sort(acoes.begin(), acoes.end(), [](QAction* a, QAction* b) {
        const QString ca = a->property("Categoria").toString(), cb = b->property("Categoria").toString();
        return ca != cb ? ca < cb : a->objectName() < b->objectName();
    });
    QTreeWidgetItem* categoria = nullptr;
    QString atual;
    for (QAction* a : acoes) {
        const QString c = a->property("Categoria").toString();
        // The pointer test covers actions with no category: their empty name equals the initial
        // value of atual, so the comparison alone would never create the first group.
        if (!categoria || c != atual) {
            atual = c;
            categoria = new QTreeWidgetItem(TreeAction, {SemE(c)});
            categoria->setData(0, PapelGrupo, true);
            categoria->setData(0, PapelNome, QStringLiteral("Grupo"));
        }
        auto* no = new QTreeWidgetItem(categoria, {SemE(a->text())});
        no->setData(0, PapelNome, a->objectName());
        DefineSelecionado(no, Contem(DSPermiss, a->objectName()) ? 1 : 0);
        // The profile mark comes second and wins: an action held both directly and through the
        // profile shows as 2, and so is not gathered by a save.
        if (Contem(DSPerfil, a->objectName()))
            DefineSelecionado(no, 2);
    }
    // Controls by group; the document-management ones only where the office has that module.
    std::vector<TUCExtraRightsItem> itens;
    if (FUserControl)
        for (const TUCExtraRightsItem& i : FUserControl->ExtraRights.Itens())
            if ((FUtilizaGED || (i.GroupName() != QLatin1String("GED - Digitalização") &&
                                 !i.Caption().startsWith(QLatin1String("GED")))))
                itens.push_back(i);
    // Sorted by group for the same reason as the actions. The stable sort keeps catalogue order
    // between items with the same group and caption.
    std::stable_sort(itens.begin(), itens.end(), [](const TUCExtraRightsItem& a, const TUCExtraRightsItem& b) {
        return a.GroupName() != b.GroupName() ? a.GroupName() < b.GroupName() : a.Caption() < b.Caption();
    });
    QTreeWidgetItem* grupo = nullptr;
    atual.clear();
    for (const TUCExtraRightsItem& i : itens) {
        if (!grupo || i.GroupName() != atual) {
            atual = i.GroupName();
            grupo = new QTreeWidgetItem(TreeControls, {atual});
            grupo->setData(0, PapelGrupo, true);
        }
        auto* no = new QTreeWidgetItem(grupo, {i.Caption()});
        no->setData(0, PapelNome, i.CompName());
        // The form name is kept beside the component name because two forms may use the same
        // component name; a save needs the pair.
        no->setData(0, PapelFormulario, i.FormName());
        DefineSelecionado(no, Contem(DSPermissEX, i.CompName(), i.FormName()) ? 1 : 0);
        if (Contem(DSPerfilEX, i.CompName(), i.FormName()))
            DefineSelecionado(no, 2);
    }
    TreeAction->expandAll();
    TreeControls->expandAll();
    // A page with no groups has its tab hidden.
    PageControl->setTabVisible(PageControl->indexOf(PageAction), TreeAction->topLevelItemCount() > 0);
    PageControl->setTabVisible(PageControl->indexOf(PageControls), TreeControls->topLevelItemCount() > 0);
}

// For one fixed login, compared without regard to case, one node of each tree is held at its
// loaded value: clicks and both bulk buttons skip it. In the control tree the form name has to
// match too, as the component name alone could belong to another form.
bool TUserPermis::Protegido(const QTreeWidgetItem* p_No) const
{
    if (LoginEditado.compare(QLatin1String("QUORVANTE"), Qt::CaseInsensitive) != 0)
        return false;
    const QString nome = p_No->data(0, PapelNome).toString();
    if (p_No->treeWidget() == TreeAction)
        return nome == QLatin1String("ActnUsuarios");
    return nome == QLatin1String("BtnPermissoes") &&
           p_No->data(0, PapelFormulario).toString().compare(QLatin1String("frmUC_Usuarios"), Qt::CaseInsensitive) == 0;
}

void TUserPermis::AlternaNo(QTreeWidgetItem* p_No)
{
    // Groups carry no right of their own, and a value of 2 comes from the profile and cannot be
    // changed from here.
    if (!p_No || p_No->data(0, PapelGrupo).toBool() || Selecionado(p_No) >= 2 || Protegido(p_No))
        return;
    // A disabled control can be cleared but not granted, because its action is not granted.
    if (p_No->treeWidget() == TreeControls && p_No->isDisabled()) {
        DefineSelecionado(p_No, 0);
        return;
    }
    DefineSelecionado(p_No, Selecionado(p_No) == 0 ? 1 : 0);
}

// Goes exactly two levels deep, which is the shape MontaArvores builds: groups at the top, rights
// below them.
QList<QTreeWidgetItem*> TUserPermis::Folhas(QTreeWidget* p_Arvore) const
{
    QList<QTreeWidgetItem*> f;
    for (int g = 0; g < p_Arvore->topLevelItemCount(); ++g)
        for (int i = 0; i < p_Arvore->topLevelItem(g)->childCount(); ++i)
            f << p_Arvore->topLevelItem(g)->child(i);
    return f;
}

void TUserPermis::Libera(bool p_Parcial)
{
    QTreeWidget* arvore = PageControl->currentWidget() == PageControls ? TreeControls : TreeAction;
    for (QTreeWidgetItem* no : Folhas(arvore)) {
        if (Selecionado(no) >= 2 || Protegido(no))
            continue;
        if (arvore == TreeControls) {
            // Disabled controls are passed over, so granting everything does not reach forms whose
            // action is off.
            if (no->isDisabled())
                continue;
            const QString nome = no->data(0, PapelNome).toString();
            // Skipped, not cleared: if one of these two was already ticked, it stays ticked after
            // a partial grant.
            if (p_Parcial && (nome == QLatin1String("ActnAuditoria") || nome == QStringLiteral("ActnVerPermissões")))
                continue;
        }
        DefineSelecionado(no, 1);
    }
}

// Unlike Libera, this also clears disabled controls, so they come back unticked if their action is
// granted later.
void TUserPermis::Bloqueia()
{
    QTreeWidget* arvore = PageControl->currentWidget() == PageControls ? TreeControls : TreeAction;
    for (QTreeWidgetItem* no : Folhas(arvore))
        if (Selecionado(no) < 2 && !Protegido(no))
            DefineSelecionado(no, 0);
}

// Ties the trees together by text: an action captioned "Cidades" rules the control group titled
// "Cidades". Groups that match no action are left as they are.
void TUserPermis::AtualizaControlesPelasAcoes()
{
    for (QTreeWidgetItem* acao : Folhas(TreeAction)) {
        // Held through the profile counts as granted too, since 2 is above 0.
        const bool concedida = Selecionado(acao) > 0;
        // Without the recursive flag just the top level is searched, so a control whose caption
        // equals the action's cannot be taken for the group.
        const auto grupos = TreeControls->findItems(acao->text(0), Qt::MatchExactly);
        if (grupos.isEmpty())
            continue;
        QTreeWidgetItem* grupo = grupos.first();
        grupo->setData(0, Qt::UserRole, concedida ? 3 : 2);  // the group's image
        for (int i = 0; i < grupo->childCount(); ++i) {
            QTreeWidgetItem* no = grupo->child(i);
            no->setDisabled(!concedida);
            // Only the tick is removed; the stored value stays. A control at 1 shows unticked and
            // disabled while the action is off, and the branch below ticks it again once the
            // action is granted.
            if (!concedida)
                no->setCheckState(0, Qt::Unchecked);
            else
                DefineSelecionado(no, Selecionado(no));
        }
    }
}

bool TUserPermis::Grava()
{
    // Checked again at the save: the editor may have been opened some other way.
    if (const QString recusa = FUserControl ? RecusaAlteracaoDireitos(*FUserControl, FTempIdUser)
                                            : MSG_SOMENTE_SUPERVISOR_DIREITOS;
        !recusa.isEmpty()) {
        ExibeMensagem(0, recusa, MSG_AVISO);
        reject();
        return false;
    }
    // Must run before the gathering below, which relies on the disabled state to leave out
    // controls of actions that are not granted.
    AtualizaControlesPelasAcoes();
    TDireitosEditados d;
    for (QTreeWidgetItem* no : Folhas(TreeAction))
        if (Selecionado(no) == 1)
            d.componentes << no->data(0, PapelNome).toString();
    // A disabled control may still store 1, hence the second test. The pair is form first,
    // component second.
    for (QTreeWidgetItem* no : Folhas(TreeControls))
        if (Selecionado(no) == 1 && !no->isDisabled())
            d.controles.append({no->data(0, PapelFormulario).toString(), no->data(0, PapelNome).toString()});
    const bool gravou = FUserControl && GravaDireitos(*FUserControl, FTempIdUser, d);
    if (gravou)
        CaixaMensagemSistema(QStringLiteral("Permissões gravadas com sucesso."), QStringLiteral("DUXOR"), MSG_INFORMACAO);
    // The window closes whether or not the write succeeded; the return value tells the two cases
    // apart.
    accept();
    return gravou;
}
