/*
 * Lists and deletes the log rows that match the period, least level and user chosen in the frame.
 * The constructor builds the widgets, fills the user list, connects the signals and then runs the
 * first filter, so the grid has its rows when the frame appears. BtFiltroClick and BtExcluiClick
 * both take their WHERE from Condicao, which reads the widgets at the moment of the call. The
 * filter button works as a state flag: a changed choice enables it and a finished filter disables
 * it.
 */
#include "users/admin/FrameLog.h"

#include "core/base/Texto.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/RelogioPrograma.h"
#include "core/system/Mensagem.h"
#include "users/admin/GradeAdministracao.h"
#include "users/admin/ScriptAdministracao.h"
#include "users/control/UserControl.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The log table keeps its dates as text in this form.
const QString FORMATO_DATA_LOG = QStringLiteral("yyyyMMddHHmmss");
const QString FORMATO_DATA_TELA = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// A dot of the level's colour: low, normal, high, critical.
QIcon IconeNivel(int p_Nivel)
{
    // Indexed by level, so the order must follow the entries of ComboNivel.
    static const QColor cores[] = {QColor(0x2e, 0x9e, 0x3f), QColor(0x1f, 0x5f, 0xbf), QColor(0xe0, 0x8a, 0x00),
                                   QColor(0xc8, 0x1e, 0x1e)};
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    // Levels above 3 take the last colour: a stored 7 becomes index 3. Negative levels do not come
    // from the grid, since BtFiltroClick writes those as a number.
    pintor.setBrush(cores[qBound(0, p_Nivel, 3)]);
    pintor.setPen(Qt::NoPen);
    pintor.drawEllipse(2, 2, 12, 12);
    return QIcon(p);
}

}  // namespace

TUCFrame_Log::TUCFrame_Log(TUserControl& p_UC, QWidget* p_Parent)
    : QWidget(p_Parent)
    , m_UC(p_UC)
{
    setObjectName(QStringLiteral("UCFrame_Log"));
    const TUCLogControlFormMSG& t = p_UC.UserSettings().Log;
    ComboUsuario = new QComboBox(this);
    ComboUsuario->setObjectName(QStringLiteral("ComboUsuario"));
    ComboNivel = new QComboBox(this);
    ComboNivel->setObjectName(QStringLiteral("ComboNivel"));
    const QString niveis[] = {t.OptionLevelLow, t.OptionLevelNormal, t.OptionLevelHigh, t.OptionLevelCritic};
    // The entry's index is the level itself: Condicao compares currentIndex() with UCNIVEL, so
    // reordering these texts would change what is filtered.
    for (int n = 0; n < 4; ++n)
        ComboNivel->addItem(IconeNivel(n), niveis[n]);
    const auto data = [this](const char* p_Nome) {
        auto* d = new QDateTimeEdit(this);
        d->setObjectName(QString::fromLatin1(p_Nome));
        d->setDisplayFormat(FORMATO_DATA_TELA);
        d->setCalendarPopup(true);
        return d;
    };
    Data1 = data("Data1");
    Data2 = data("Data2");
    const QDateTime agora = RelogioPrograma::Agora();
    // The first period runs from midnight of 1 January of the current year to now.
    Data1->setDateTime(QDateTime(QDate(agora.date().year(), 1, 1), QTime(0, 0)));
    Data2->setDateTime(agora);
    BtFiltro = BotaoAdministracao(this, "BtFiltro", t.BtFilter);
    BtExclui = BotaoAdministracao(this, "BtExclui", t.BtDelete);
    BtFecha = BotaoAdministracao(this, "BtFecha", t.BtClose);
    // Four titles give five columns: GradeAdministracao adds the hidden id column, index 4, which
    // BtFiltroClick fills.
    DbGridLog = GradeAdministracao(this, "DbGridLog", {t.ColLevel, t.ColMessage, t.ColUser, t.ColDate});
    const int larguras[] = {32, 290, 120, 120};
    for (int c = 0; c < 4; ++c)
        DbGridLog->setColumnWidth(c, larguras[c]);

    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(t.LabelUser, this), 0, 0);
    l->addWidget(ComboUsuario, 0, 1, 1, 2);
    l->addWidget(new QLabel(t.LabelDate, this), 1, 0);
    l->addWidget(Data1, 1, 1);
    l->addWidget(Data2, 1, 2);
    l->addWidget(new QLabel(t.LabelLevel, this), 2, 0);
    l->addWidget(ComboNivel, 2, 1);
    l->addWidget(BtFiltro, 2, 2);
    l->addWidget(DbGridLog, 3, 0, 1, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtExclui);
    botoes->addWidget(BtFecha);
    l->addLayout(botoes, 4, 0, 1, 3);

    // Filled before the signals are connected, so that adding users does not count as a changed
    // choice.
    CarregaUsuarios();
    const auto mudou = [this] { BtFiltro->setEnabled(true); };
    connect(ComboUsuario, &QComboBox::currentIndexChanged, this, mudou);
    connect(ComboNivel, &QComboBox::currentIndexChanged, this, mudou);
    connect(Data1, &QDateTimeEdit::dateTimeChanged, this, mudou);
    connect(Data2, &QDateTimeEdit::dateTimeChanged, this, mudou);
    connect(BtFiltro, &QPushButton::clicked, this, &TUCFrame_Log::BtFiltroClick);
    connect(BtExclui, &QPushButton::clicked, this, &TUCFrame_Log::BtExcluiClick);
    // Closes the whole window that holds the frame, not the frame alone.
    connect(BtFecha, &QPushButton::clicked, this, [this] { window()->close(); });
    BtFiltroClick();
}

// Offers "all" and then every user by name, or just the current user when that one is not
// privileged and is logged in with the initial login, compared without regard to case. The test
// for an empty login keeps a blank one from matching a blank initial login.
void TUCFrame_Log::CarregaUsuarios()
{
    const TUCTableUsers& u = m_UC.TableUsers;
    const TUCCurrentUser& atual = m_UC.CurrentUser();
    const bool soOProprio = !atual.Privileged && !atual.UserLogin.isEmpty() &&
                            atual.UserLogin.compare(m_UC.Login.InitialLogin.User, Qt::CaseInsensitive) == 0;
    QString sql = QStringLiteral("SELECT %1 AS IDUSER, %2 AS NOME , %3 AS LOGIN FROM %4 WHERE %5  = 'U'")
                      .arg(u.FieldUserID, u.FieldUserName, u.FieldLogin, u.TableName, u.FieldTypeRec);
    if (soOProprio)
        sql += QStringLiteral(" and %1 = %2").arg(u.FieldUserID).arg(atual.UserID);
    sql += QStringLiteral(" ORDER BY ") + u.FieldUserName;
    ComboUsuario->clear();
    // The 0 kept with this entry is what Condicao reads as "no user condition".
    if (!soOProprio)
        ComboUsuario->addItem(m_UC.UserSettings().Log.OptionUserAll, 0);
    try {
        auto ds = m_UC.AbreConsulta(sql);
        for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
            ComboUsuario->addItem(ds->CampoPorNome(QStringLiteral("NOME")).ComoTexto(),
                                  ds->CampoPorNome(QStringLiteral("IDUSER")).ComoInteiro());
    } catch (const EUCFalhaBanco&) {
    }
    ComboUsuario->setCurrentIndex(0);
}

// Builds the WHERE text shared by the listing and the deletion. The dates can be compared as text
// because year, month, day and time stand in fixed width, largest unit first; BETWEEN takes in
// both ends. With "L.", level index 2 and user 7 it gives: L.UCDATA BETWEEN '20240101000000' AND
// '20240315103000' AND L.UCNIVEL >= 2 AND L.IDUSER = 7. Without a selected level, qMax turns the
// index -1 into level 0.
QString TUCFrame_Log::Condicao(const QString& p_Tabela) const
{
    QString c = QStringLiteral("%1UCDATA BETWEEN %2 AND %3 AND %1UCNIVEL >= %4")
                    .arg(p_Tabela, QuotedStr(Data1->dateTime().toString(FORMATO_DATA_LOG)),
                         QuotedStr(Data2->dateTime().toString(FORMATO_DATA_LOG)))
                    .arg(qMax(0, ComboNivel->currentIndex()));
    // A chosen user, and the only one a restricted list offers, narrows the rows.
    const int id = ComboUsuario->currentData().toInt();
    if (id != 0)
        c += QStringLiteral(" AND ") + p_Tabela + QStringLiteral("IDUSER = ") + QString::number(id);
    return c;
}

// Empties the grid and fills it from the log joined to the users. The outer join keeps log rows
// whose user is no longer in the users table; they appear without a name.
void TUCFrame_Log::BtFiltroClick()
{
    const TUCTableUsers& u = m_UC.TableUsers;
    // Cleared before the query, so when it fails no rows of the previous filter remain and the
    // delete button below goes off.
    DbGridLog->setRowCount(0);
    try {
        auto ds = m_UC.AbreConsulta(
            QStringLiteral("SELECT U.%1 AS NOME, L.UCAPPLICATIONID, L.IDUSER, L.UCMENSAGEM, L.UCDATA, L.UCNIVEL FROM %2 L "
                           "LEFT OUTER JOIN %3 U ON U.%4 = L.IDUSER WHERE ")
                .arg(u.FieldUserName, m_UC.LogControl.TableLog, u.TableName, u.FieldUserID) +
            Condicao(QStringLiteral("L.")) +
            QStringLiteral(" ORDER BY L.UCDATA DESC"));
        for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
            const int linha = DbGridLog->rowCount();
            DbGridLog->insertRow(linha);
            const int nivel = ds->CampoPorNome(QStringLiteral("UCNIVEL")).ComoInteiro();
            auto* itemNivel = new QTableWidgetItem;
            // A negative level has no colour, so its number is shown in place of the dot.
            if (nivel < 0)
                itemNivel->setText(QString::number(nivel));
            else
                itemNivel->setIcon(IconeNivel(nivel));
            // Keeps the exact level with the cell, since the icon shows no number and draws all
            // levels above 3 alike.
            itemNivel->setData(Qt::UserRole, nivel);
            DbGridLog->setItem(linha, 0, itemNivel);
            DbGridLog->setItem(linha, 1, new QTableWidgetItem(ds->CampoPorNome(QStringLiteral("UCMENSAGEM")).ComoTexto()));
            DbGridLog->setItem(linha, 2, new QTableWidgetItem(ds->CampoPorNome(QStringLiteral("NOME")).ComoTexto()));
            // The stored text is parsed and written again in the screen's form. Text that does not
            // fit the stored form gives an invalid date, and the cell stays empty.
            const QDateTime quando =
                QDateTime::fromString(ds->CampoPorNome(QStringLiteral("UCDATA")).ComoTexto(), FORMATO_DATA_LOG);
            DbGridLog->setItem(linha, 3, new QTableWidgetItem(quando.toString(FORMATO_DATA_TELA)));
            // Column 4 is the hidden one, where IdDaGrade looks for the row's id.
            DbGridLog->setItem(linha, 4, new QTableWidgetItem(ds->CampoPorNome(QStringLiteral("IDUSER")).ComoTexto()));
        }
    } catch (const EUCFalhaBanco&) {
    }
    // Deleting needs at least one listed row. The filter button stays off until one of the four
    // choices changes.
    BtExclui->setEnabled(DbGridLog->rowCount() > 0);
    BtFiltro->setEnabled(false);
}

// Asks first, deletes by the current choices, lists again and then writes to the log. As the log
// line comes after the new listing, it is not in the grid until the next filter.
void TUCFrame_Log::BtExcluiClick()
{
    const TUCLogControlFormMSG& t = m_UC.UserSettings().Log;
    // The second button, No, is the default, so a hasty Enter does not delete.
    if (ExibeMensagem(0, t.PromptDelete, MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2) != RESP_SIM)
        return;
    // The DELETE names the table without an alias, so Condicao is called without a prefix here.
    ExecutaScriptAdministracao(m_UC, {QStringLiteral("DELETE FROM ") + m_UC.LogControl.TableLog +
                                      QStringLiteral(" WHERE ") + Condicao()});
    BtFiltroClick();
    QString linha = t.DeletePerformed;
    // Each part takes the place of the first "%s" still in the text, so the order is fixed: user,
    // start, end, level. A text with just two markers gets the user and the start, and the loop
    // ends at the third part.
    for (const QString& parte : {ComboUsuario->currentText(), Data1->dateTime().toString(FORMATO_DATA_TELA),
                                 Data2->dateTime().toString(FORMATO_DATA_TELA), ComboNivel->currentText()}) {
        const qsizetype i = linha.indexOf(QLatin1String("%s"));
        if (i < 0)
            break;
        linha.replace(i, 2, parte);
    }
    // Level 2 is the third entry of ComboNivel, high, so the line is still listed when filtering
    // from high up.
    m_UC.Log(linha, 2);
}
