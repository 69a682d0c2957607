/*
 * Shows a user's stored messages in three boxes, and lets them read, compose, reply to and delete
 * messages. A box name is turned into SQL by SqlCaixa, its rows are kept in m_DSMsgs, and
 * PreencheLista copies them into the tree and into FListaTPointMsg, which pairs a message id with
 * its body. From then on the id stored in a tree item is the link back to the body and to the
 * database row. CarregaDados must run first, because the list and the compose window read the
 * datasets it opens. Changes go through TUCApplicationMessage, and the list is updated once that
 * call reports success.
 */
#include "users/messages/MsgsForm.h"

#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "users/control/UserControl.h"
#include "users/messages/UCApplicationMessage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// These follow the order of the header labels set in the constructor. COL_TITULO also carries the
// message id under PAPEL_ID, so its data is needed even where only another column is of interest.
enum : int { COL_TITULO, COL_ASSUNTO, COL_DATA, COL_PARA, COL_STATUS };
constexpr int PAPEL_ID = Qt::UserRole;
constexpr int PAPEL_DATA = Qt::UserRole + 1;
// These two texts are also the read state itself: Seleciona, AbreMensagem and MarcaNaoLida compare
// the status cell with them. Setting that cell to some other wording would break those tests.
const QString LIDA = QStringLiteral("Lida");
const QString NAO_LIDA = QStringLiteral("Não lida");

// Sorts by text without case, and the date column by its time.
class TItemMensagem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // The date cell shows the day first, so comparing its text would put 02/01 of one year before
    // 31/12 of the year before. The QDateTime stored under PAPEL_DATA gives the true order.
    bool operator<(const QTreeWidgetItem& p_Outro) const override
    {
        // An item that is not in a tree has no sort column to ask for, so column 0 is used.
        const int col = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (col == COL_DATA)
            return data(COL_DATA, PAPEL_DATA).toDateTime() < p_Outro.data(COL_DATA, PAPEL_DATA).toDateTime();
        return text(col).compare(p_Outro.text(col), Qt::CaseInsensitive) < 0;
    }
};

// A null field gives empty text, so neither the list nor a quoted reply shows a made-up date.
QString TextoData(const TCampoMemoria& p_Campo)
{
    return p_Campo.Nulo() ? QString()
                          : p_Campo.ComoDataHora().DataHora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

}  // namespace

// Builds the widgets and connections but reads no messages. The datasets stay null until
// CarregaDados runs.
TMsgsForm::TMsgsForm(TUCApplicationMessage& p_Componente)
    : m_Componente(p_Componente)
{
    setObjectName(QStringLiteral("MsgsForm"));
    // Closing the window destroys it, so a caller must not keep using its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // m_Componente is a reference, so the form must not go on working once the component is gone.
    // deleteLater leaves the actual destruction to the event loop.
    connect(&p_Componente, &QObject::destroyed, this, &QObject::deleteLater);
    const TUCAppMessagesMSG& t = UC().UserSettings().AppMessages;
    setWindowTitle(t.MsgsForm_WindowCaption);

    // The object name lets a button be found with findChild, and passing this as parent hands its
    // ownership to the form.
    auto botao = [this](const QString& p_Nome, const QString& p_Texto) {
        auto* b = new QPushButton(p_Texto, this);
        b->setObjectName(p_Nome);
        return b;
    };
    m_BtEntrada = botao(QStringLiteral("EdtCaixaEntrada"), QStringLiteral("Caixa de Entrada"));
    m_BtEnviados = botao(QStringLiteral("EdtItensEnviados"), QStringLiteral("Itens Enviados"));
    m_BtExcluidos = botao(QStringLiteral("EdtItensExcluidos"), QStringLiteral("Itens Excluidos"));
    m_BtNova = botao(QStringLiteral("BtNova"), t.MsgsForm_BtNew);
    m_BtResponder = botao(QStringLiteral("BtResponder"), t.MsgsForm_BtReplay);
    m_BtEncaminhar = botao(QStringLiteral("BtEncaminhar"), t.MsgsForm_BtForward);
    m_BtExcluir = botao(QStringLiteral("BtExcluir"), t.MsgsForm_BtDelete);
    m_BtFechar = botao(QStringLiteral("BtFechar"), t.MsgsForm_BtClose);

    m_Lista = new QTreeWidget(this);
    m_Lista->setObjectName(QStringLiteral("ListView1"));
    m_Lista->setRootIsDecorated(false);
    m_Lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_Lista->setColumnCount(5);
    m_Lista->setHeaderLabels({t.MsgsForm_ColFrom, t.MsgsForm_ColSubject, t.MsgsForm_ColDate, QStringLiteral("Para"),
                              QStringLiteral("Status")});
    m_Lista->header()->setSectionsClickable(true);
    // With this policy the menu is made of the actions added to the tree itself. PreencheLista
    // turns it off outside the inbox.
    m_Lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_AcLida = new QAction(QStringLiteral("Marcar como lida"), m_Lista);
    m_AcLida->setObjectName(QStringLiteral("MarcarComoLida"));
    m_AcNaoLida = new QAction(QStringLiteral("Marcar como não lida"), m_Lista);
    m_AcNaoLida->setObjectName(QStringLiteral("MarcarComoNaoLida"));
    m_Lista->addActions({m_AcLida, m_AcNaoLida});
    m_Memo = new QPlainTextEdit(this);
    m_Memo->setObjectName(QStringLiteral("MemoMsg"));
    m_Memo->setReadOnly(true);

    auto* caixas = new QVBoxLayout;
    for (QPushButton* b : {m_BtEntrada, m_BtEnviados, m_BtExcluidos})
        caixas->addWidget(b);
    caixas->addStretch();
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {m_BtNova, m_BtResponder, m_BtEncaminhar, m_BtExcluir, m_BtFechar})
        botoes->addWidget(b);
    auto* direita = new QVBoxLayout;
    direita->addLayout(botoes);
    direita->addWidget(m_Lista, 2);
    direita->addWidget(m_Memo, 1);
    auto* geral = new QHBoxLayout(this);
    geral->addLayout(caixas);
    geral->addLayout(direita, 1);

    // A single shot of 5 seconds. Each start() begins the count again, so moving quickly through
    // unread messages leaves one pending timeout, for the last of them.
    m_Timer.setInterval(5000);
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &TMsgsForm::MarcaLidaPendente);
    // The box names passed here are keys compared literally in SqlCaixa, PreencheLista and
    // Seleciona. They are separate from the button captions and must not be translated with them.
    connect(m_BtEntrada, &QPushButton::clicked, this, [this] { MostraCaixa(QStringLiteral("Entrada")); });
    connect(m_BtEnviados, &QPushButton::clicked, this, [this] { MostraCaixa(QStringLiteral("Enviados")); });
    connect(m_BtExcluidos, &QPushButton::clicked, this, [this] { MostraCaixa(QStringLiteral("Excluidos")); });
    connect(m_BtNova, &QPushButton::clicked, this, &TMsgsForm::NovaMensagem);
    connect(m_BtResponder, &QPushButton::clicked, this, &TMsgsForm::Responder);
    connect(m_BtEncaminhar, &QPushButton::clicked, this, &TMsgsForm::Encaminhar);
    connect(m_BtExcluir, &QPushButton::clicked, this, &TMsgsForm::Excluir);
    connect(m_BtFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(m_Lista, &QTreeWidget::itemSelectionChanged, this, &TMsgsForm::Seleciona);
    connect(m_Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { AbreMensagem(i); });
    // Sorting is driven by this click alone. The tree's own automatic sorting is not enabled, so
    // freshly loaded rows keep the order given by the query.
    connect(m_Lista->header(), &QHeaderView::sectionClicked, this, &TMsgsForm::OrdenaPor);
    connect(m_AcLida, &QAction::triggered, this, &TMsgsForm::MarcaLidaPendente);
    connect(m_AcNaoLida, &QAction::triggered, this, &TMsgsForm::MarcaNaoLida);
    resize(900, 520);
}

TMsgsForm::~TMsgsForm() = default;

// Dereferences the component's UserControl without a test, so the form needs one for as long as it
// lives. ShowMessages checks this before it creates the form.
TUserControl& TMsgsForm::UC() const
{
    return *m_Componente.UserControl;
}

// Builds the query of one box. A message is a single row with a separate status for sender and
// recipient: 'A' keeps it in that side's normal box and 'I' moves it to that side's deleted box.
// One user can therefore delete a message while the other still sees it. Any name other than
// "Entrada" and "Enviados" selects the deleted box.
QString TMsgsForm::SqlCaixa(const QString& p_Caixa) const
{
    const TUCTableUsers& u = UC().TableUsers;
    const QString id = QString::number(UC().CurrentUser().UserID);
    QString onde, ordem = QStringLiteral("M.UCDATARECEBIDO DESC");
    if (p_Caixa == QLatin1String("Entrada")) {
        onde = QStringLiteral("M.UCIDUSER_TO = %1 AND M.UCSTATUS_TO = 'A'").arg(id);
        ordem = QStringLiteral("M.UCDATAENVIO DESC");
    } else if (p_Caixa == QLatin1String("Enviados")) {
        onde = QStringLiteral("M.UCIDUSER_FROM = %1 AND M.UCSTATUS_FROM = 'A'").arg(id);
    } else {
        // Both places of %1 receive the same user id. The OR stands without outer brackets because
        // it is the whole WHERE clause; another condition joined with AND would need them.
        onde = QStringLiteral("(M.UCIDUSER_FROM = %1 AND M.UCSTATUS_FROM = 'I') OR (M.UCIDUSER_TO = %1 AND "
                              "M.UCSTATUS_TO = 'I')")
                   .arg(id);
    }
    // The users table is joined twice, once for the sender's name and once for the recipient's.
    // LEFT JOIN keeps a message in the list even when one of those users no longer has a row.
    return QStringLiteral("SELECT M.UCIDMSG, M.UCIDUSER_FROM, U1.%1 AS De, U2.%1 AS Para, M.UCASSUNTO, M.UCMENSAGEM, "
                          "M.UCDATAENVIO, M.UCDATARECEBIDO, M.UCSTATUS_LIDA FROM %2 M LEFT JOIN %3 U1 ON U1.%4 = "
                          "M.UCIDUSER_FROM LEFT JOIN %3 U2 ON U2.%4 = M.UCIDUSER_TO WHERE %5 ORDER BY %6")
        .arg(u.FieldUserName, m_Componente.TableMessages, u.TableName, u.FieldUserID, onde, ordem);
}

// Both reads may throw, and the exception is left to the caller. The list is filled only after
// both datasets exist.
void TMsgsForm::CarregaDados()
{
    const TUCTableUsers& u = UC().TableUsers;
    m_DSMsgs = UC().AbreConsulta(SqlCaixa(QStringLiteral("Entrada")));
    // The current user is excluded, so neither the recipient list nor a message to everyone
    // includes the sender.
    m_DSUsuarios = UC().AbreConsulta(
        QStringLiteral("SELECT %1 AS IdUser, %2 AS Nome FROM %3 WHERE %1 <> %4 AND %5 = 'U' ORDER BY %2")
            .arg(u.FieldUserID, u.FieldUserName, u.TableName, QString::number(UC().CurrentUser().UserID),
                 u.FieldTypeRec));
    FCaixa = QStringLiteral("Entrada");
    PreencheLista();
}

void TMsgsForm::MostraCaixa(const QString& p_Caixa)
{
    // The result goes into a local first. m_DSMsgs and FCaixa change together only after the read
    // succeeded, so the box name always matches the rows on screen.
    std::unique_ptr<TDataSetMemoria> ds;
    try {
        ds = UC().AbreConsulta(SqlCaixa(p_Caixa));
    } catch (const EUCFalhaBanco&) {
        return;  // already shown; the list stays as it was
    }
    m_DSMsgs = std::move(ds);
    FCaixa = p_Caixa;
    PreencheLista();
}

// Rebuilds the window from FCaixa and m_DSMsgs: first the look of the chosen box, then the rows,
// then the selection. m_DSMsgs must not be null here.
void TMsgsForm::PreencheLista()
{
    const bool entrada = FCaixa == QLatin1String("Entrada");
    const bool excluidos = FCaixa == QLatin1String("Excluidos");
    const QString corEscolhida = QStringLiteral("background-color: #ABB6C0;");
    const QString corOutra = QStringLiteral("background-color: #E9ECEF;");
    m_BtEntrada->setStyleSheet(entrada ? corEscolhida : corOutra);
    m_BtEnviados->setStyleSheet(FCaixa == QLatin1String("Enviados") ? corEscolhida : corOutra);
    m_BtExcluidos->setStyleSheet(excluidos ? corEscolhida : corOutra);
    m_Lista->headerItem()->setText(COL_TITULO, entrada                                 ? QStringLiteral("Remetente")
                                               : FCaixa == QLatin1String("Enviados") ? QStringLiteral("Para")
                                                                                     : QStringLiteral("De"));
    // Only the deleted box mixes sent and received messages, so only there are both the sender and
    // the recipient columns needed. The first two columns shrink to make room, from 185 and 340 to
    // 120 and 300.
    m_Lista->setColumnHidden(COL_PARA, !excluidos);
    m_Lista->setColumnWidth(COL_TITULO, excluidos ? 120 : 185);
    m_Lista->setColumnWidth(COL_ASSUNTO, excluidos ? 300 : 340);
    m_Lista->setColumnWidth(COL_DATA, 140);
    m_Lista->setColumnWidth(COL_PARA, 115);
    m_Lista->setColumnWidth(COL_STATUS, 65);
    // This is a provisional state. Seleciona runs at the end of the rebuild and has the last word
    // on the reply button.
    if (entrada)
        m_BtResponder->setEnabled(true);
    else if (FCaixa == QLatin1String("Enviados"))
        m_BtResponder->setEnabled(false);
    m_BtExcluir->setEnabled(!excluidos);
    m_Lista->setContextMenuPolicy(entrada ? Qt::ActionsContextMenu : Qt::NoContextMenu);

    // A timeout left from the previous list must not act on the new rows.
    m_Timer.stop();
    // While blocked, clear() and the inserts cannot trigger Seleciona, which would otherwise run
    // with the list and FListaTPointMsg only partly filled.
    m_Lista->blockSignals(true);
    m_Lista->clear();
    FListaTPointMsg.clear();
    TDataSetMemoria& ds = *m_DSMsgs;
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo()) {
        auto* item = new TItemMensagem(m_Lista);
        const int id = ds.CampoPorNome(QStringLiteral("UCIDMSG")).ComoInteiro();
        const TCampoMemoria& data = ds.CampoPorNome(QStringLiteral("UCDATAENVIO"));
        item->setText(COL_TITULO, ds.CampoPorNome(FCaixa == QLatin1String("Enviados") ? QStringLiteral("Para")
                                                                                        : QStringLiteral("De"))
                                      .ComoTexto());
        item->setText(COL_ASSUNTO, ds.CampoPorNome(QStringLiteral("UCASSUNTO")).ComoTexto());
        item->setText(COL_DATA, TextoData(data));
        // The sortable date is stored beside the visible text, for the comparison in
        // TItemMensagem. A null field becomes an invalid QDateTime.
        item->setData(COL_DATA, PAPEL_DATA, data.Nulo() ? QDateTime() : data.ComoDataHora().DataHora());
        item->setText(COL_PARA, ds.CampoPorNome(QStringLiteral("Para")).ComoTexto());
        item->setData(COL_TITULO, PAPEL_ID, id);
        DefineLida(item, ds.CampoPorNome(QStringLiteral("UCSTATUS_LIDA")).ComoTexto() == QLatin1String("S"));
        FListaTPointMsg.append({id, ds.CampoPorNome(QStringLiteral("UCMENSAGEM")).ComoTexto()});
    }
    m_Lista->blockSignals(false);
    // Selecting the first row fires Seleciona through the selection signal, so opening the inbox
    // marks its first message as read if it was unread. An empty list emits no such signal, hence
    // the direct call that clears the body and disables the buttons.
    if (m_Lista->topLevelItemCount() > 0)
        m_Lista->setCurrentItem(m_Lista->topLevelItem(0));
    else
        Seleciona();
}

// Changes the look of a row only, not the database. Unread rows are bold and navy, read rows
// normal and black.
void TMsgsForm::DefineLida(QTreeWidgetItem* p_Item, bool p_Lida)
{
    p_Item->setText(COL_STATUS, p_Lida ? LIDA : NAO_LIDA);
    // Starting from the font of the list, not of the item, makes the change reversible in both
    // directions.
    QFont fonte = m_Lista->font();
    fonte.setBold(!p_Lida);
    for (int c = 0; c < m_Lista->columnCount(); ++c) {
        p_Item->setFont(c, fonte);
        p_Item->setForeground(c, p_Lida ? QColor(Qt::black) : QColor(0x00, 0x00, 0x80));
    }
}

// Writes to the database first and repaints the row only on success, so the status shown does not
// run ahead of the stored one. A null item is ignored.
void TMsgsForm::MarcaLidaItem(QTreeWidgetItem* p_Item)
{
    if (!p_Item)
        return;
    if (m_Componente.MarcaLida(p_Item->data(COL_TITULO, PAPEL_ID).toInt(), true))
        DefineLida(p_Item, true);
}

// Brings the body and the buttons in line with the selection. With several rows selected, replying
// and forwarding are off and the last body stays visible; with none, the body is cleared.
void TMsgsForm::Seleciona()
{
    const QList<QTreeWidgetItem*> selecionados = m_Lista->selectedItems();
    const bool entrada = FCaixa == QLatin1String("Entrada");
    if (selecionados.size() != 1) {
        m_BtResponder->setEnabled(false);
        m_BtEncaminhar->setEnabled(false);
        if (selecionados.isEmpty())
            m_Memo->clear();
        return;
    }
    QTreeWidgetItem* item = selecionados.first();
    m_BtEncaminhar->setEnabled(true);
    m_BtResponder->setEnabled(entrada);
    const int id = item->data(COL_TITULO, PAPEL_ID).toInt();
    // The body is found by id, not by row number, because OrdenaPor can change the order of the
    // rows but not that of FListaTPointMsg.
    for (const TPointMsg& p : FListaTPointMsg)
        if (p.IdMsg == id)
            m_Memo->setPlainText(p.Msg);
    // An unread inbox message is marked at once. The timer then runs for 5 seconds and ends in
    // MarcaLidaPendente, which checks the remembered id again. Messages in the other boxes are
    // shown without touching their status.
    if (entrada && item->text(COL_STATUS) == NAO_LIDA) {
        FIDMsgAnterior = id;
        MarcaLidaItem(item);
        m_Timer.start();
    }
}

// Serves both the timer and the menu action. Stopping the timer first keeps a menu click from
// being followed by a second, late run.
void TMsgsForm::MarcaLidaPendente()
{
    m_Timer.stop();
    for (int i = 0; i < m_Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_Lista->topLevelItem(i);
        // The row must have the remembered id and still be selected. If the user has moved on
        // within the 5 seconds, nothing is written here, but the alert timers below are still
        // restarted.
        if (item->data(COL_TITULO, PAPEL_ID).toInt() == FIDMsgAnterior && item->isSelected())
            MarcaLidaItem(item);
    }
    // The alerts of the main window refresh soon after a message is read.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = w->findChild<QTimer*>(QStringLiteral("TmrNotificacoes"))) {
            // start() on a running timer restarts it, so the next timeout comes 5 seconds from now
            // however long the timer had been waiting. Windows without a timer of this name are
            // skipped.
            t->setInterval(5000);
            t->start();
        }
}

// Acts on the current row, not on the whole selection. The order of the tests matters: the
// database is written only for a row now shown as read, and the row is repainted only if that
// write succeeded.
void TMsgsForm::MarcaNaoLida()
{
    QTreeWidgetItem* item = m_Lista->currentItem();
    if (item && item->text(COL_STATUS) == LIDA &&
        m_Componente.MarcaLida(item->data(COL_TITULO, PAPEL_ID).toInt(), false))
        DefineLida(item, false);
}

void TMsgsForm::OrdenaPor(int p_Coluna)
{
    // A new column starts ascending and a repeated click reverses it. Clicking columns 2, 2 and 1
    // gives ascending, descending and ascending. FColuna starts at -1, so the first click on any
    // column is ascending.
    FAsc = p_Coluna == FColuna ? !FAsc : true;
    FColuna = p_Coluna;
    m_Lista->sortItems(p_Coluna, FAsc ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_Lista->header()->setSortIndicatorShown(true);
    m_Lista->header()->setSortIndicator(p_Coluna, FAsc ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Takes what it shows from the row and from FListaTPointMsg, without another query. The window is
// modal and lives on the stack, so it is gone when this method returns.
void TMsgsForm::AbreMensagem(QTreeWidgetItem* p_Item)
{
    if (!p_Item)
        return;
    if (FCaixa == QLatin1String("Entrada") && p_Item->text(COL_STATUS) == NAO_LIDA)
        MarcaLidaItem(p_Item);
    QString texto;
    for (const TPointMsg& p : FListaTPointMsg)
        if (p.IdMsg == p_Item->data(COL_TITULO, PAPEL_ID).toInt())
            texto = p.Msg;
    TMsgRecForm rec(m_Componente, p_Item->text(COL_TITULO), p_Item->text(COL_ASSUNTO), p_Item->text(COL_DATA),
                    texto, this);
    rec.exec();
}

void TMsgsForm::Excluir()
{
    const TUCAppMessagesMSG& t = UC().UserSettings().AppMessages;
    const QList<QTreeWidgetItem*> selecionados = m_Lista->selectedItems();
    if (selecionados.isEmpty()) {
        CaixaMensagemSistema(t.MsgsForm_NoMessagesSelected, t.MsgsForm_NoMessagesSelected_WindowCaption,
                             MSG_INFORMACAO);
        return;
    }
    // The side picks the status column to change: the recipient's in the inbox, otherwise the
    // sender's. The delete button is disabled in the deleted box, so from that button "FROM" means
    // the sent box.
    const QString lado = FCaixa == QLatin1String("Entrada") ? QStringLiteral("TO") : QStringLiteral("FROM");
    // DeleteAppMessage asks for confirmation each time, so three selected messages bring three
    // questions. selectedItems() returned a separate list, so deleting rows does not disturb the
    // loop, and deleting an item also takes it out of the tree.
    for (QTreeWidgetItem* item : selecionados)
        // A message the user kept stays in the list.
        if (m_Componente.DeleteAppMessage(item->data(COL_TITULO, PAPEL_ID).toInt(), lado))
            delete item;
}

void TMsgsForm::NovaMensagem()
{
    // The recipients come from the dataset opened by CarregaDados, so a user added later appears
    // only after the form is opened again.
    TEnvMsgForm env(m_Componente, *m_DSUsuarios, this);
    env.exec();
}

void TMsgsForm::Encaminhar()
{
    if (m_Lista->selectedItems().isEmpty()) {
        const TUCAppMessagesMSG& t = UC().UserSettings().AppMessages;
        CaixaMensagemSistema(t.MsgsForm_NoMessagesSelected, t.MsgsForm_NoMessagesSelected_WindowCaption,
                             MSG_INFORMACAO);
        return;
    }
    NovaMensagem();
}

// Opens the compose window with recipient, subject and quoted text filled in. It works from the
// inbox only, and does nothing without a current row or when the read fails.
void TMsgsForm::Responder()
{
    QTreeWidgetItem* item = m_Lista->currentItem();
    if (FCaixa != QLatin1String("Entrada") || !item)
        return;
    std::unique_ptr<TDataSetMemoria> ds;
    try {
        ds = UC().AbreConsulta(SqlCaixa(QStringLiteral("Entrada")));
    } catch (const EUCFalhaBanco&) {
        return;
    }
    const int id = item->data(COL_TITULO, PAPEL_ID).toInt();
    // The message is looked up by id because the list may be sorted differently from the query.
    // The break leaves the cursor on the matching row, and the fields below are read from there.
    // Reaching the end means the message is no longer in the inbox.
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        if (ds->CampoPorNome(QStringLiteral("UCIDMSG")).ComoInteiro() == id)
            break;
    if (ds->Fim())
        return;
    TEnvMsgForm env(m_Componente, *m_DSUsuarios, this);
    env.setWindowTitle(QStringLiteral("Responder mensagem"));
    env.DefineRemetente(ds->CampoPorNome(QStringLiteral("UCIDUSER_FROM")).ComoInteiro());
    // The prefix takes 4 characters of the limit of 50 that the subject field also has. A subject
    // of 48 characters becomes 52 with it and loses its last two.
    env.EdtAssunto->setText(
        (QStringLiteral("Re: ") + ds->CampoPorNome(QStringLiteral("UCASSUNTO")).ComoTexto()).left(50));
    // Two empty lines come first, leaving room for the answer above the quote. The quote counts
    // towards the 255 characters Enviar sends, so a long one is cut at its end.
    env.MemoMensagem->setPlainText(
        QStringList{QString(), QString(), QStringLiteral("-----------------------------------------------"),
                    QStringLiteral("De: ") + ds->CampoPorNome(QStringLiteral("De")).ComoTexto(),
                    QStringLiteral("Enviado em: ") + TextoData(ds->CampoPorNome(QStringLiteral("UCDATAENVIO"))),
                    QStringLiteral("Para: ") + ds->CampoPorNome(QStringLiteral("Para")).ComoTexto(), QString(),
                    ds->CampoPorNome(QStringLiteral("UCMENSAGEM")).ComoTexto().trimmed()}
            .join(QLatin1Char('\n')));
    env.exec();
}

// ------------------------------------------------------------------ compose

TEnvMsgForm::TEnvMsgForm(TUCApplicationMessage& p_Componente, TDataSetMemoria& p_Usuarios, QWidget* p_Pai)
    : QDialog(p_Pai), m_Componente(p_Componente)
{
    setObjectName(QStringLiteral("EnvMsgForm"));
    const TUCAppMessagesMSG& t = p_Componente.UserControl->UserSettings().AppMessages;
    setWindowTitle(t.MsgSend_WindowCaption);
    auto* titulo = new QLabel(t.MsgSend_Title, this);
    auto* grupoPara = new QLabel(t.MsgSend_GroupTo, this);
    RbUsuario = new QRadioButton(QStringLiteral("Usuário :"), this);
    RbUsuario->setObjectName(QStringLiteral("RbUsuario"));
    RbTodos = new QRadioButton(QStringLiteral("Todos"), this);
    RbTodos->setObjectName(QStringLiteral("RbTodos"));
    CbUsuarios = new QComboBox(this);
    CbUsuarios->setObjectName(QStringLiteral("CbUsuarios"));
    for (p_Usuarios.Primeiro(); !p_Usuarios.Fim(); p_Usuarios.Proximo()) {
        // An id's position in m_Ids equals its index in the combo box, which DefineRemetente
        // depends on. Sorting or filtering one without the other would select the wrong user. The
        // id is also stored as item data, which Enviar uses.
        m_Ids << p_Usuarios.CampoPorNome(QStringLiteral("IdUser")).ComoInteiro();
        CbUsuarios->addItem(p_Usuarios.CampoPorNome(QStringLiteral("Nome")).ComoTexto(), m_Ids.last());
    }
    // Adding the first item to an empty combo box selects it. Resetting the index prevents a
    // message from going to the first user by accident.
    CbUsuarios->setCurrentIndex(-1);
    auto* grupoMsg = new QLabel(t.MsgSend_GroupMessage, this);
    EdtAssunto = new QLineEdit(this);
    EdtAssunto->setObjectName(QStringLiteral("EdtAssunto"));
    EdtAssunto->setMaxLength(50);
    MemoMensagem = new QPlainTextEdit(this);
    MemoMensagem->setObjectName(QStringLiteral("MemoMensagem"));
    auto* btEnviar = new QPushButton(t.MsgSend_BtSend, this);
    btEnviar->setObjectName(QStringLiteral("BtEnviar"));
    auto* btCancelar = new QPushButton(t.MsgSend_BtCancel, this);
    btCancelar->setObjectName(QStringLiteral("BtCancelar"));

    auto* grade = new QGridLayout(this);
    grade->addWidget(titulo, 0, 0, 1, 3);
    grade->addWidget(grupoPara, 1, 0, 1, 3);
    grade->addWidget(RbUsuario, 2, 0);
    grade->addWidget(CbUsuarios, 2, 1);
    grade->addWidget(RbTodos, 2, 2);
    grade->addWidget(grupoMsg, 3, 0, 1, 3);
    grade->addWidget(new QLabel(t.MsgSend_LabelSubject, this), 4, 0);
    grade->addWidget(EdtAssunto, 4, 1, 1, 2);
    grade->addWidget(new QLabel(t.MsgSend_LabelMessageText, this), 5, 0);
    grade->addWidget(MemoMensagem, 5, 1, 1, 2);
    grade->addWidget(btCancelar, 6, 1);
    grade->addWidget(btEnviar, 6, 2);

    connect(CbUsuarios, &QComboBox::activated, this, [this] { RbUsuario->setChecked(true); });
    connect(RbTodos, &QRadioButton::toggled, this, [this](bool p_Marcado) {
        if (p_Marcado)
            CbUsuarios->setCurrentIndex(-1);
    });
    connect(btEnviar, &QPushButton::clicked, this, &TEnvMsgForm::Enviar);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TEnvMsgForm::DefineRemetente(int p_IdUser)
{
    g_vi_Remetente = p_IdUser;
    const int i = m_Ids.indexOf(p_IdUser);
    if (i < 0)
        return;  // no longer a user: the choice stays open
    // Setting the index from code does not emit activated, so the radio button has to be checked
    // explicitly; without it Enviar would find no recipient mode. The controls are locked last,
    // once the choice is complete.
    CbUsuarios->setCurrentIndex(i);
    RbUsuario->setChecked(true);
    CbUsuarios->setEnabled(false);
    RbUsuario->setEnabled(false);
    RbTodos->setEnabled(false);
}

// Sends to everyone in m_Ids or to the chosen user, then closes the window. With no recipient
// chosen it returns and the window stays open.
void TEnvMsgForm::Enviar()
{
    // Only the first 255 characters are sent. The text on screen is not shortened.
    const QString texto = MemoMensagem->toPlainText().left(255);
    try {
        if (RbTodos->isChecked()) {
            for (int id : m_Ids)
                m_Componente.SendAppMessage(id, EdtAssunto->text(), texto);
        } else if (RbUsuario->isChecked() && CbUsuarios->currentIndex() >= 0) {
            // The id comes from the item data, so the visible name plays no part in the addressing
            // and two users with the same name stay distinct.
            m_Componente.SendAppMessage(CbUsuarios->currentData().toInt(), EdtAssunto->text(), texto);
        } else {
            return;
        }
    } catch (const EUCFalhaBanco&) {
        return;  // already shown; the form stays so nothing typed is lost
    }
    accept();
}

// ------------------------------------------------------------------ received

TMsgRecForm::TMsgRecForm(TUCApplicationMessage& p_Componente, const QString& p_De, const QString& p_Assunto,
                         const QString& p_Data, const QString& p_Texto, QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("MsgRecForm"));
    const TUCAppMessagesMSG& t = p_Componente.UserControl->UserSettings().AppMessages;
    setWindowTitle(t.MsgRec_WindowCaption);
    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(t.MsgRec_Title, this), 0, 0, 1, 2);
    const struct {
        QString rotulo, valor, nome;
    } linhas[] = {{t.MsgRec_LabelFrom, p_De, QStringLiteral("LbDe")},
                  {t.MsgRec_LabelDate, p_Data, QStringLiteral("LbData")},
                  {t.MsgRec_LabelSubject, p_Assunto, QStringLiteral("LbAssunto")}};
    // Row 0 holds the title, so the three label rows take 1 to 3. The message label and its text
    // share row 4, which is why l is not advanced after the label, and the button ends up in row
    // 5.
    int l = 1;
    for (const auto& linha : linhas) {
        grade->addWidget(new QLabel(linha.rotulo, this), l, 0);
        auto* valor = new QLabel(linha.valor, this);
        valor->setObjectName(linha.nome);
        grade->addWidget(valor, l++, 1);
    }
    grade->addWidget(new QLabel(t.MsgRec_LabelMessage, this), l, 0);
    auto* memo = new QPlainTextEdit(p_Texto, this);
    memo->setObjectName(QStringLiteral("MemoMsg"));
    memo->setReadOnly(true);
    grade->addWidget(memo, l++, 1);
    auto* fechar = new QPushButton(t.MsgRec_BtClose, this);
    fechar->setObjectName(QStringLiteral("BtFechar"));
    grade->addWidget(fechar, l, 1);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
}
