/*
 * Asks for the registration date and turns the current marriage process into a marriage record.
 * Confirming locks the buttons and runs Gera, which collects the request from the fields and the
 * global state, checks it, asks for confirmation and generates the record. The outcome is kept in
 * m_Gerado, and a book number above zero there is what closes the dialog as accepted. The couple's
 * fields must be filled by the opener before the user confirms.
 */
#include "marriage/processo/FrmGerarCasamento.h"

#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/processo/ControlesCasamento.h"
#include "shell/controls/LarguraCampo.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmGerarCasamento::TFrmGerarCasamento(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmGerarCasamento"));
    setWindowTitle(QStringLiteral("Gerar Casamento"));
    LblTitulo = CriaComponente<QLabel>(this, "LblTitulo");
    LblTitulo->setText(QStringLiteral("GERAR CASAMENTO"));
    QFont f = LblTitulo->font();
    f.setBold(true);
    LblTitulo->setFont(f);

    GrpBxNoivos = new QGroupBox(QStringLiteral("Noivos"), this);
    GrpBxNoivos->setObjectName(QStringLiteral("GrpBxNoivos"));
    // Disabling the group disables everything in it, so names, type and both check boxes can be
    // read but not edited. Gera still takes their values for the request.
    GrpBxNoivos->setEnabled(false);
    QWidget* g = GrpBxNoivos;
    QZ_TextEdit_NomeNoivo = TQZ_TextEdit::Cria(g, "QZ_TextEdit_NomeNoivo", QStringLiteral(" Nome Noivo"), 60, true);
    QZ_TextEdit_NomeNoiva = TQZ_TextEdit::Cria(g, "QZ_TextEdit_NomeNoiva", QStringLiteral(" Nome Noiva"), 60, true);
    QZ_TextEdit_TipoCasamento =
        TQZ_TextEdit::Cria(g, "QZ_TextEdit_TipoCasamento", QStringLiteral(" Tipo Casamento"), 20, false);
    QZ_CheckBox_Gratuito = CriaComponente<TQZ_CheckBox>(g, "QZ_CheckBox_Gratuito");
    QZ_CheckBox_Gratuito->setText(QStringLiteral("Gratuito"));
    QZ_CheckBox_Hab_OutraServentia = CriaComponente<TQZ_CheckBox>(g, "QZ_CheckBox_Hab_OutraServentia");
    QZ_CheckBox_Hab_OutraServentia->setText(QStringLiteral("Habilitação realizada em outra Serventia"));
    auto* lg = new QGridLayout(g);
    lg->setVerticalSpacing(22);
    lg->setContentsMargins(9, 26, 9, 9);
    lg->addWidget(QZ_TextEdit_NomeNoivo, 0, 0, 1, 2);
    lg->addWidget(QZ_TextEdit_NomeNoiva, 1, 0, 1, 2);
    // The couple's whole names.
    for (TQZ_TextEdit* e : {QZ_TextEdit_NomeNoivo, QZ_TextEdit_NomeNoiva})
        e->setMinimumWidth(LarguraParaCaracteres(*e, 60));
    lg->addWidget(QZ_TextEdit_TipoCasamento, 2, 0);
    lg->addWidget(QZ_CheckBox_Gratuito, 2, 1);
    lg->addWidget(QZ_CheckBox_Hab_OutraServentia, 3, 0, 1, 2);

    auto* registro = new QWidget(this);
    QZ_DateEdit_Registro = ComLegenda<TQZ_DateEdit>(registro, "QZ_DateEdit_Registro", QStringLiteral(" Data de Registro *"));
    QZ_DateEdit_Registro->setMinimumWidth(100);  // the whole date, dd/mm/yyyy
    auto* nota = CriaComponente<QLabel>(registro, "LblDataBase");
    nota->setText(QStringLiteral("A Data de Registro servirá como data base\npara geração do movimento para o SIG-EX"));
    auto* lr = new QHBoxLayout(registro);
    lr->setContentsMargins(0, 18, 0, 0);
    lr->addWidget(QZ_DateEdit_Registro);
    lr->addWidget(nota, 1);
    QZ_CheckBox_GerarComunicacao = CriaComponente<TQZ_CheckBox>(this, "QZ_CheckBox_GerarComunicacao");
    QZ_CheckBox_GerarComunicacao->setText(QStringLiteral("Gerar Ato de Comunicação de casamento ao SIG-EX"));

    BtnConfirmar = CriaComponente<QPushButton>(this, "BtnConfirmar");
    BtnConfirmar->setText(QStringLiteral("Confirmar"));
    BtnSair = CriaComponente<QPushButton>(this, "BtnSair");
    BtnSair->setText(QStringLiteral("Sair"));
    // Created without a parent; coluna takes ownership when the layout is added to it. The stretch
    // ahead of the buttons pushes them to the right.
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnConfirmar);
    botoes->addWidget(BtnSair);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(LblTitulo);
    coluna->addWidget(GrpBxNoivos);
    coluna->addWidget(registro);
    coluna->addWidget(QZ_CheckBox_GerarComunicacao);
    coluna->addLayout(botoes);

    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(BtnSair, &QPushButton::clicked, this, [this] {
        if (PodeFechar())
            QDialog::reject();
    });
}

// Runs at each showing and not just the first, so the defaults of FormShow come back whenever the
// dialog is shown again.
void TFrmGerarCasamento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

// The communication act is proposed by default; the user has to untick it to leave it out.
void TFrmGerarCasamento::FormShow() { QZ_CheckBox_GerarComunicacao->setChecked(true); }

// The enabled state of the two buttons doubles as the busy flag. While Gera runs both are off, and
// every way of closing is refused; code that disables either button for another reason also blocks
// closing.
bool TFrmGerarCasamento::PodeFechar() const { return BtnConfirmar->isEnabled() && BtnSair->isEnabled(); }

// Covers the window's close button. Ignoring the event keeps the dialog open during a generation.
void TFrmGerarCasamento::closeEvent(QCloseEvent* e)
{
    if (!PodeFechar()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Covers the Esc key, which reaches QDialog through reject and would otherwise skip the busy test.
void TFrmGerarCasamento::reject()
{
    if (PodeFechar())
        QDialog::reject();
}

// The buttons go off before Gera because its messages let events through, and a second click could
// start another generation. They come back on before the result is tested, so a refused attempt
// leaves the dialog open and ready for another try.
void TFrmGerarCasamento::BtnConfirmarClick()
{
    BtnConfirmar->setEnabled(false);
    BtnSair->setEnabled(false);
    LimpaBufferTeclado();
    Gera();
    BtnConfirmar->setEnabled(true);
    BtnSair->setEnabled(true);
    if (m_Gerado.Livro > 0)
        accept();
}

// The checks run in order and the first refusal ends the method, with the question to the user
// last, so nobody confirms a request that would be turned down by them. Every return before the
// result is stored leaves m_Gerado cleared.
void TFrmGerarCasamento::Gera()
{
    // Drops the result of an earlier attempt, which BtnConfirmarClick would otherwise take for
    // this one's.
    m_Gerado = TCasamentoGerado();
    TGeracaoCasamento pedido;
    pedido.Processo = gv_CodProcesso;
    // Reduces the shown text to its first letter: " religioso" becomes "R". An empty field gives
    // an empty type.
    pedido.TipoCasamento = QZ_TextEdit_TipoCasamento->text().trimmed().left(1).toUpper();
    pedido.Gratuito = QZ_CheckBox_Gratuito->isChecked();
    pedido.HabOutraServentia = QZ_CheckBox_Hab_OutraServentia->isChecked();
    pedido.Comunitario = gv_Comunitario == QLatin1String("S");
    pedido.SeloAntigo = gv_PodeUtilizarSeloAntigo;
    pedido.DataRegistro = QZ_DateEdit_Registro->Data();
    pedido.NomeNoivo = QZ_TextEdit_NomeNoivo->text();
    pedido.NomeNoiva = QZ_TextEdit_NomeNoiva->text();
    if (!GeracaoCasamento::DataRegistroPermitida(pedido.DataRegistro))
        return;
    // A free marriage looks for a stamp of type IGB and a paid one for NOR. When old stamps may be
    // used, availability is not checked at all.
    if (!gv_PodeUtilizarSeloAntigo &&
        !TCartorio::TemSeloDisponivel(pedido.Gratuito ? QStringLiteral("IGB") : QStringLiteral("NOR")))
        return;
    // Zero means that this combination of type, other office and community marriage has no
    // registration act, so nothing can be generated for it.
    if (GeracaoCasamento::CodigoAtoRegistro(pedido.TipoCasamento, pedido.HabOutraServentia, pedido.Comunitario) == 0) {
        ExibeMensagem(0, QStringLiteral("Tipo de casamento não identificado.\r\nO Registro de Casamento não foi gerado."),
                      MSG_AVISO);
        return;
    }
    if (ExibeMensagem(0, QStringLiteral("Confirma a conversão de Processo em Casamento?"), MSG_PERGUNTA | MSG_SIM_NAO) !=
        RESP_SIM)
        return;
    // Filled apart from m_Gerado and copied only on success, so a failed generation cannot leave a
    // partial result that would close the dialog.
    TCasamentoGerado gerado;
    if (!GeracaoCasamento::Gera(pedido, gerado))
        return;
    m_Gerado = gerado;
    ExibeMensagem(0, QStringLiteral("Registro de Casamento gerado com sucesso.\r\nSelo utilizado: ") + gerado.Selo,
                  MSG_INFORMACAO);
    // The communication is generated only when ticked, and after the marriage exists. A result of
    // zero or less just skips the message; the marriage stays and the steps below still run.
    if (QZ_CheckBox_GerarComunicacao->isChecked() && GeracaoCasamento::GeraComunicacao(pedido, gerado) > 0)
        ExibeMensagem(0, QStringLiteral("Ato de Comunicação gerado com sucesso."), MSG_INFORMACAO);
    ExibeMensagem(0,
                  QStringLiteral("Processo convertido em casamento.\r\nFaça a impressão do Termo e da Certidão pelo "
                                 "formulário de Registro de Casamento."),
                  MSG_INFORMACAO);
    // Comes last because it works on a process already converted. It uses the same global process
    // code that went into the request.
    TCasamentoCTR::AcertaLivroDepPrevio(gv_CodProcesso);
}
