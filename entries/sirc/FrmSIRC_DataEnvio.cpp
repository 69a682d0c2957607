/*
 * Shows and writes the SIRC stamp of the row named by gv_Tabela and its keys, which the caller
 * sets before showing the dialog. The first show runs FormShow, which derives the "not sent" box
 * from the date already in the field; from then on the toggled handlers keep date and boxes
 * consistent. BtnOkClick checks the date, has MontaScriptEnvioSIRC build the UPDATE, appends the
 * caller's audit text and runs both as one script. gv_PodeFechar is shared by the confirmation,
 * the close button, closeEvent and done: it drops when a confirmation starts and comes back on
 * success or through "Fechar".
 */
#include "entries/sirc/FrmSIRC_DataEnvio.h"

#include "core/base/Datas.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/data/RelogioPrograma.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/LarguraCampo.h"
#include "shell/controls/QZ_TextEdit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace {

// How one table is addressed in the UPDATE: the key column matched with gv_Chave, the annotation
// column matched with gv_ChaveAverba, and the text shown for the kind.
struct TTabelaSIRC {
    QString ColunaChave;
    QString ColunaAverba;  // empty for a record's own table
    QString Tipo;
};

// The one list of tables the stamp accepts; TextoTipo and MontaScriptEnvioSIRC both look names up
// here, so a new table needs only a new entry. The names are matched exactly, case included. The
// map is built on the first call and lives on, so iterators from separate calls belong to the same
// map and can be compared.
const std::map<QString, TTabelaSIRC>& Tabelas()
{
    static const std::map<QString, TTabelaSIRC> t = {
        {QStringLiteral("NASCIMENTO"), {QStringLiteral("CODNASCIMENTO"), QString(), QStringLiteral("Registro de Nascimento")}},
        {QStringLiteral("CASAMENTO"), {QStringLiteral("PROCESSO"), QString(), QStringLiteral("Registro de Casamento")}},
        {QStringLiteral("OBITO"), {QStringLiteral("CODOBITO"), QString(), QStringLiteral("Registro de Óbito")}},
        {QStringLiteral("LIVROE"), {QStringLiteral("CODLIVROE"), QString(), QStringLiteral("Registro Livro E ")}},
        {QStringLiteral("AVERBANASC"),
         {QStringLiteral("CODNASCIMENTO"), QStringLiteral("NUMAVERBANASC"),
          QStringLiteral("Averbação/Anotação/Retificação de Nascimento")}},
        {QStringLiteral("AVERBACASAMENTO"),
         {QStringLiteral("PROCESSO"), QStringLiteral("NUMAVERBACASA"),
          QStringLiteral("Averbação/Anotação/Retificação de Casamento")}},
        {QStringLiteral("AVERBAOBITOS"),
         {QStringLiteral("CODOBITO"), QStringLiteral("NUMAVERBAOBITO"),
          QStringLiteral("Averbação/Anotação/Retificação de Óbito")}},
        {QStringLiteral("AVERBALIVROE"),
         {QStringLiteral("CODLIVROE"), QStringLiteral("NUMAVERBALIVROE"),
          QStringLiteral("Averbação/Anotação/Retificação do Livro E")}},
    };
    return t;
}

// "Today" of the stamp: the server's date as the program holds it.
QDate Hoje()
{
    // An empty server date falls back to the program's clock, so the check for a future date has a
    // day to compare with in either case.
    const TDateTime servidor = DataServidor::Valor();
    return servidor.Vazia() ? RelogioPrograma::AgoraTDateTime().Data() : servidor.Data();
}

}  // namespace

// Builds the screen and leaves the record's data to the caller. The signals are connected last, so
// nothing done while building runs the handlers of the boxes.
TFrmSIRC_DataEnvio::TFrmSIRC_DataEnvio(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmSIRC_DataEnvio"));
    setWindowTitle(QStringLiteral("SIRC"));

    auto* faixa = new QFrame(this);
    faixa->setObjectName(QStringLiteral("PnlTitulo"));
    faixa->setFrameShape(QFrame::StyledPanel);
    faixa->setAutoFillBackground(true);
    faixa->setBackgroundRole(QPalette::Highlight);
    LblTitulo = new QLabel(QStringLiteral("CONTROLE  DE  ENVIO  AO  SIRC"), faixa);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblTitulo->setForegroundRole(QPalette::HighlightedText);
    QFont negrito = LblTitulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    LblTitulo->setFont(negrito);
    LblTitulo->setAlignment(Qt::AlignCenter);
    auto* linhaFaixa = new QHBoxLayout(faixa);
    linhaFaixa->addWidget(LblTitulo);

    const int altura = fontMetrics().height();
    QZ_TextEdit_Tipo = new TQZ_TextEdit(this);
    QZ_TextEdit_Tipo->setObjectName(QStringLiteral("QZ_TextEdit_Tipo"));
    QZ_TextEdit_Tipo->QZ_Label()->setText(QStringLiteral(" Tipo"));
    QZ_TextEdit_Tipo->setReadOnly(true);
    QZ_TextEdit_Tipo->setMinimumWidth(fontMetrics().horizontalAdvance(TextoTipo(QStringLiteral("AVERBALIVROE"))) + 24);
    QZ_TextEdit_Nome = new TQZ_TextEdit(this);
    QZ_TextEdit_Nome->setObjectName(QStringLiteral("QZ_TextEdit_Nome"));
    QZ_TextEdit_Nome->QZ_Label()->setText(QStringLiteral(" Nome"));
    QZ_TextEdit_Nome->setReadOnly(true);
    // A name of the entry's 60 characters shows whole.
    QZ_TextEdit_Nome->setMinimumWidth(LarguraParaCaracteres(*QZ_TextEdit_Nome, 60));
    QZ_DateEdit_DataEnvioSIRC = new TQZ_DateEdit(this);
    QZ_DateEdit_DataEnvioSIRC->setObjectName(QStringLiteral("QZ_DateEdit_DataEnvioSIRC"));
    QZ_DateEdit_DataEnvioSIRC->QZ_Label()->setText(QStringLiteral(" Enviado ao SIRC em"));
    QZ_DateEdit_DataEnvioSIRC->setToolTip(
        QStringLiteral("Pressione + para adicionar 1 dia\r\nPressione - para subtrair 1 dia"));
    // Sized for eleven characters, one digit more than a full date such as 31/12/2024, plus 16
    // pixels.
    QZ_DateEdit_DataEnvioSIRC->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    QZ_CheckBox_NaoEnviadoSIRC = new TQZ_CheckBox(this);
    QZ_CheckBox_NaoEnviadoSIRC->setObjectName(QStringLiteral("QZ_CheckBox_NaoEnviadoSIRC"));
    QZ_CheckBox_NaoEnviadoSIRC->setText(QStringLiteral("Não enviado ao SIRC"));
    QZ_CheckBox_AtualizadoSIRC = new TQZ_CheckBox(this);
    QZ_CheckBox_AtualizadoSIRC->setObjectName(QStringLiteral("QZ_CheckBox_AtualizadoSIRC"));
    QZ_CheckBox_AtualizadoSIRC->setText(QStringLiteral("Registro atualizado no SIRC"));

    auto* campos = new QGridLayout;
    campos->setVerticalSpacing(altura + 6);
    campos->setContentsMargins(9, altura + 6, 9, 0);
    campos->addWidget(QZ_TextEdit_Tipo, 0, 0, 1, 3);
    campos->addWidget(QZ_TextEdit_Nome, 1, 0, 1, 3);
    campos->addWidget(QZ_DateEdit_DataEnvioSIRC, 2, 0);
    campos->addWidget(QZ_CheckBox_NaoEnviadoSIRC, 2, 1);
    campos->addWidget(QZ_CheckBox_AtualizadoSIRC, 2, 2);
    campos->setColumnStretch(2, 1);

    BtnOk = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field would then
    // press one of them. Both buttons switch it off, so a stamp is not confirmed by a stray Enter.
    BtnOk->setAutoDefault(false);
    BtBtnSair = new QPushButton(QStringLiteral("Fechar"), this);
    BtBtnSair->setObjectName(QStringLiteral("BtBtnSair"));
    BtBtnSair->setToolTip(QStringLiteral("Fechar esta janela de atendimento"));
    BtBtnSair->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtBtnSair);

    auto* tela = new QVBoxLayout(this);
    tela->addWidget(faixa);
    tela->addLayout(campos);
    tela->addSpacing(altura / 2);
    tela->addLayout(botoes);

    connect(BtnOk, &QPushButton::clicked, this, &TFrmSIRC_DataEnvio::BtnOkClick);
    connect(BtBtnSair, &QPushButton::clicked, this, [this] {
        // Has to come before reject(), which ends in done(), and done() does nothing while the
        // flag is false. This is the way out after a refused confirmation.
        gv_PodeFechar = true;
        reject();
    });
    // The rules run on every change of a box, the program's own included.
    connect(QZ_CheckBox_AtualizadoSIRC, &QCheckBox::toggled, this, [this] { AtualizadoMudou(); });
    connect(QZ_CheckBox_NaoEnviadoSIRC, &QCheckBox::toggled, this, [this] { NaoEnviadoMudou(); });
}

QString TFrmSIRC_DataEnvio::TextoTipo(const QString& p_Tabela)
{
    const auto it = Tabelas().find(p_Tabela);
    return it == Tabelas().end() ? QString() : it->second.Tipo;
}

void TFrmSIRC_DataEnvio::AtualizadoMudou()
{
    // Unticking is accepted, and so is ticking with a date present. Code that fills the form must
    // therefore set the date before this box, or the tick is undone with a message.
    if (!QZ_CheckBox_AtualizadoSIRC->isChecked() || !QZ_DateEdit_DataEnvioSIRC->Data().Vazia())
        return;
    ExibeMensagem(0, QStringLiteral("Para marcar esta opção você deve informar a data de envio ao SIRC."),
                  MSG_INFORMACAO);
    // This fires toggled again; the nested call finds the box unticked and returns at the first
    // test, so the message shows once.
    QZ_CheckBox_AtualizadoSIRC->setChecked(false);
    if (QZ_DateEdit_DataEnvioSIRC->isEnabled() && QZ_DateEdit_DataEnvioSIRC->isVisible())
        QZ_DateEdit_DataEnvioSIRC->setFocus();
}

// "Not sent" excludes both a date and the "updated" mark, so ticking it clears and disables the
// two. Unticking enables them again but does not bring the old date back.
void TFrmSIRC_DataEnvio::NaoEnviadoMudou()
{
    const bool naoEnviado = QZ_CheckBox_NaoEnviadoSIRC->isChecked();
    if (naoEnviado) {
        QZ_DateEdit_DataEnvioSIRC->DefineData(TDateTime());
        QZ_CheckBox_AtualizadoSIRC->setChecked(false);
    }
    QZ_DateEdit_DataEnvioSIRC->setEnabled(!naoEnviado);
    QZ_CheckBox_AtualizadoSIRC->setEnabled(!naoEnviado);
    // The date field has just been disabled when the box is ticked, so the focus goes to the close
    // button instead.
    if (naoEnviado)
        BtBtnSair->setFocus();
    else
        QZ_DateEdit_DataEnvioSIRC->setFocus();
}

void TFrmSIRC_DataEnvio::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can receive more than one show event; the flag keeps a later one from running the
    // opening rules over what the clerk has entered.
    if (!m_Mostrado)
        FormShow();
}

void TFrmSIRC_DataEnvio::FormShow()
{
    m_Mostrado = true;
    const bool semData = QZ_DateEdit_DataEnvioSIRC->Data().Vazia();
    // setChecked emits toggled only when the state changes. With no date and the box off, ticking
    // it runs NaoEnviadoMudou through the signal; with a date and the box off nothing would
    // change, so the handler is called directly to set the enabled fields and the focus.
    if (QZ_CheckBox_NaoEnviadoSIRC->isChecked() != semData)
        QZ_CheckBox_NaoEnviadoSIRC->setChecked(semData);
    else
        NaoEnviadoMudou();
    gv_PodeFechar = true;
}

// Takes table and column names from the map's own entries, with gv_Tabela used just for the
// lookup. For AVERBAOBITOS with gv_Chave 120, gv_ChaveAverba 3 and "not sent" ticked it gives:
// UPDATE AVERBAOBITOS SET ENVIADO_SIRC = NULL, ALTERADO_SIRC = 'N' WHERE (CODOBITO = 120) AND
// (NUMAVERBAOBITO = 3). No separator ends the statement; BtnOkClick adds one when an audit
// follows.
QString TFrmSIRC_DataEnvio::MontaScriptEnvioSIRC() const
{
    const auto it = Tabelas().find(gv_Tabela);
    if (it == Tabelas().end())
        return QString();
    QString data;
    QString resto;
    if (QZ_CheckBox_NaoEnviadoSIRC->isChecked()) {
        // Unquoted on purpose: it is the SQL NULL, while a real date goes in as a quoted string.
        data = QStringLiteral("NULL");
        resto = QStringLiteral(", ALTERADO_SIRC = 'N'");
    } else {
        // BtnOkClick has refused an empty date by this point; any other caller has to make that
        // check first.
        data = QuotedStr(FormataDataSQL(QStringLiteral("/"), QZ_DateEdit_DataEnvioSIRC->Data()));
        resto = QStringLiteral(", ALTERADO_SIRC = ") +
                QuotedStr(QZ_CheckBox_AtualizadoSIRC->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    }
    QString condicao = QStringLiteral("(") + it->second.ColunaChave + QStringLiteral(" = ") +
                       QString::number(gv_Chave) + QStringLiteral(")");
    // Without the second column the UPDATE would reach every annotation that shares the record's
    // key.
    if (!it->second.ColunaAverba.isEmpty())
        condicao += QStringLiteral(" AND (") + it->second.ColunaAverba + QStringLiteral(" = ") +
                    QString::number(gv_ChaveAverba) + QStringLiteral(")");
    return QStringLiteral("UPDATE ") + it->first + QStringLiteral(" SET ENVIADO_SIRC = ") + data + resto +
           QStringLiteral(" WHERE ") + condicao;
}

void TFrmSIRC_DataEnvio::BtnOkClick()
{
    // Lowered before the checks, so each early return below leaves the dialog open and barred from
    // closing until a confirmation succeeds or "Fechar" is pressed.
    gv_PodeFechar = false;
    const bool naoEnviado = QZ_CheckBox_NaoEnviadoSIRC->isChecked();
    const TDateTime data = QZ_DateEdit_DataEnvioSIRC->Data();
    if (!naoEnviado && data.Vazia()) {
        ExibeMensagem(0, QStringLiteral("Informe a data de envio ao SIRC."), MSG_INFORMACAO);
        QZ_DateEdit_DataEnvioSIRC->setFocus();
        return;
    }
    // Today itself is accepted: on the 10th, the 10th passes and the 11th is refused. An empty
    // date gets here only with "not sent" ticked and skips the test.
    if (!data.Vazia() && data.Data() > Hoje()) {
        ExibeMensagem(0, QStringLiteral("Data não permitida. Superior a data atual."), MSG_INFORMACAO);
        QZ_DateEdit_DataEnvioSIRC->setFocus();
        return;
    }
    const QString instrucao = MontaScriptEnvioSIRC();
    if (instrucao.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Tabela não prevista no controle de envio ao SIRC: ") + gv_Tabela + QStringLiteral("."),
                      MSG_ERRO);
        return;
    }
    QString script = instrucao;
    // The audit is asked for after the checks and with the values about to be written, so it
    // describes this confirmation and not the state at opening. Without a callback the stamp goes
    // alone.
    const QString auditoria =
        gv_AuditoriaConfirmada ? gv_AuditoriaConfirmada(naoEnviado, data, QZ_CheckBox_AtualizadoSIRC->isChecked())
                               : QString();
    // The separator goes between the two because the UPDATE comes without one; a blank audit
    // leaves the script as the single UPDATE.
    if (!auditoria.trimmed().isEmpty())
        script += QStringLiteral(" ") + SeparadorScript() + auditoria;
    TDMServer* servidor = DMServer();
    if (!servidor)
        return;
    // On any other answer the method leaves without the success message and the dialog stays open
    // with the values entered, so the clerk can try again.
    if (servidor->DMS_ExecutaScriptNoBanco(script, false) != TTransacoesBancoDados::RESPOSTA_OK)
        return;
    ExibeMensagem(0, QStringLiteral("Controle de envio ao SIRC atualizado com sucesso."), MSG_INFORMACAO);
    // accept() also passes through done(), so the flag must be raised first or the dialog would
    // stay open after a successful write.
    gv_PodeFechar = true;
    accept();
}

// Covers the window's own close button. Esc takes another path, reject() and then done(), which is
// why done() repeats the test.
void TFrmSIRC_DataEnvio::closeEvent(QCloseEvent* e)
{
    if (!gv_PodeFechar) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TFrmSIRC_DataEnvio::done(int p_Resultado)
{
    // The close query: after a failed confirmation only "Fechar" closes.
    if (!gv_PodeFechar)
        return;
    QDialog::done(p_Resultado);
}
