/*
 * Adapts the common letter form to received letters: it relabels inherited widgets, adds a row for
 * the arrival date and the deadline, and maps everything to a TOficio_RecCTR kept in gvo_Objeto.
 * The "Possui prazo" choice governs the final date: without a deadline the date is emptied and
 * locked, and with one it can be typed or taken from the calculator. Controller_Para_Tela must run
 * before Tela_Para_Controller, since the latter updates the object the former installed. Showing
 * the form also warns when no holidays are registered.
 */
#include "documents/oficios/FrmOficio_Rec.h"

#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/feriados/FrmCalculoPrazoDias.h"
#include "documents/oficios/Oficio_RecCTR.h"
#include "documents/oficios/Oficio_RelCTR.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>

#include <memory>

// The base constructor has to run first: the body relabels and extends widgets such as
// PnlPesquisaRemDest, GradeDados and UCControls, which it does not create itself.
TFrmOficio_Rec::TFrmOficio_Rec(QWidget* p_Pai)
    : TFrmOficio(false, p_Pai)
{
    setObjectName(QStringLiteral("FrmOficio_Rec"));
    setWindowTitle(QStringLiteral("Ofícios Recebidos"));
    LblTitulo->setText(QStringLiteral("OFÍCIOS RECEBIDOS"));
    QWidget* fundo = ScrlBxFundoTela->widget();

    QZ_TextEdit_NumOficio->QZ_Label()->setText(QStringLiteral(" Ofício Nº           *"));
    PnlPesquisaRemDest->DefineCaption(QStringLiteral(" Remetente   *"));
    BtnConsultar->setText(QStringLiteral("   Consultar Ofícios do Remetente"));

    QZ_DateEdit_DataRecebido = new TQZ_DateEdit(fundo);
    QZ_DateEdit_DataRecebido->setObjectName(QStringLiteral("QZ_DateEdit_DataRecebido"));
    QZ_DateEdit_DataRecebido->QZ_Label()->setText(QStringLiteral(" Data de recebimento do Ofício  *"));
    QZ_ComboSelecao_PossuiPrazo = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_PossuiPrazo->setObjectName(QStringLiteral("QZ_ComboSelecao_PossuiPrazo"));
    QZ_ComboSelecao_PossuiPrazo->DefineValues({QStringLiteral("S | Sim"), QStringLiteral("N | Não")});
    QZ_ComboSelecao_PossuiPrazo->QZ_Label()->setText(QStringLiteral(" Possui prazo *"));
    QZ_DateEdit_DataFinalPrazo = new TQZ_DateEdit(fundo);
    QZ_DateEdit_DataFinalPrazo->setObjectName(QStringLiteral("QZ_DateEdit_DataFinalPrazo"));
    QZ_DateEdit_DataFinalPrazo->QZ_Label()->setText(QStringLiteral(" Data final prazo"));
    BtnCalcularPrazo = new QToolButton(fundo);
    BtnCalcularPrazo->setObjectName(QStringLiteral("BtnCalcularPrazo"));
    BtnCalcularPrazo->setText(QStringLiteral("..."));
    BtnCalcularPrazo->setToolTip(QStringLiteral("Calcular prazo"));
    auto* prazo = new QHBoxLayout;
    prazo->addWidget(QZ_DateEdit_DataRecebido);
    prazo->addSpacing(60);
    prazo->addWidget(QZ_ComboSelecao_PossuiPrazo);
    prazo->addSpacing(60);
    prazo->addWidget(QZ_DateEdit_DataFinalPrazo);
    prazo->addWidget(BtnCalcularPrazo);
    prazo->addStretch(1);
    // Takes row 6, columns 1 to 4, of the grid inherited from TFrmOficio; a widget put in those
    // cells by the base would overlap this row.
    GradeDados->addLayout(prazo, 6, 1, 1, 4);

    // Qt emits this signal only when the index really changes, so code that fills the combo cannot
    // rely on it alone; see the direct call in Controller_Para_Tela.
    connect(QZ_ComboSelecao_PossuiPrazo, &QComboBox::currentIndexChanged, this,
            [this] { QZ_ComboSelecao_PossuiPrazoChange(); });
    connect(BtnCalcularPrazo, &QToolButton::clicked, this, [this] { BtnCalcularPrazoClick(); });

    UCControls->SetGroupName(QStringLiteral("Ofícios Recebidos"));
}

void TFrmOficio_Rec::Registra()
{
    RegistraClasseFormulario<TFrmOficio_Rec>(QStringLiteral("TFrmOficio_Rec"));
}

// Unchecked cast, valid once FormCreate has put a TOficio_RecCTR in gvo_Objeto; the later loads
// keep the same type.
TOficio_RecCTR& TFrmOficio_Rec::Oficio() const { return static_cast<TOficio_RecCTR&>(*gvo_Objeto); }

// Takes the key from the object in memory, not from the grid row, so it follows the last record
// loaded or created.
int TFrmOficio_Rec::ChaveOficio() const { return Oficio().ID_OFICIO_REC; }

void TFrmOficio_Rec::FormCreate(QObject* Sender)
{
    TFrmOficio::FormCreate(Sender);
    gvo_Objeto = std::make_unique<TOficio_RecCTR>();
}

void TFrmOficio_Rec::AtualizaLblEdtCodigo()
{
    LblEdtCodigo->setText(QString::number(Oficio().ID_OFICIO_REC));
}

void TFrmOficio_Rec::FormShow(QObject* Sender)
{
    TFrmOficio::FormShow(Sender);
    // Tells showEvent that the first show has been dealt with, so from then on it gives the
    // holiday warning itself.
    m_FormShowFeito = true;
    AvisaFeriados();
}

void TFrmOficio_Rec::showEvent(QShowEvent* e)
{
    // Read before the base call, because FormShow may run inside it and set the flag. Read
    // afterwards, the flag would already be true on the first show and the warning would appear
    // twice.
    const bool primeira = !m_FormShowFeito;
    TFrmOficio::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and must not repeat the warning.
    if (!primeira && !e->spontaneous())
        AvisaFeriados();
}

void TFrmOficio_Rec::AvisaFeriados()
{
    // The answer read with the office's parameters: holidays added since
    // are seen at the next start of the program.
    if (!TCartorio::FeriadosCadastrados)
        ExibeMensagem(0, QStringLiteral("Não há feriados cadastrados no ano de ")
                             + QString::number(TInfoConexao::DataServidor.Data().year()),
                      MSG_INFORMACAO);
}

void TFrmOficio_Rec::Controller_Para_Tela()
{
    if (go_Operacao == opEdicao)
        gvo_Objeto = TOficio_RecCTR::CarregaObjeto(QString::number(ChaveGrid()));
    else
        gvo_Objeto = TOficio_RecCTR::NovoRegistro();
    const TOficio_RecCTR& o = Oficio();
    AtualizaLblEdtCodigo();
    QZ_DateEdit_DataOficio->DefineData(o.DATA);
    QZ_TextEdit_NumOficio->setText(o.NUM_OFICIO_TERC);
    QZ_DateEdit_DataRecebido->DefineData(o.DATA_RECEBIDO);
    QZ_ComboSelecao_PossuiPrazo->SetTexto(o.POSSUI_PRAZO, 0);
    QZ_DateEdit_DataFinalPrazo->DefineData(o.DATA_PRAZO);
    // Called directly because the combo may send no signal. Opening a second "N" letter after a
    // first leaves the index unchanged, and a DATA_PRAZO filled in just above would stay visible.
    // With "S" the date is kept and the field unlocked.
    QZ_ComboSelecao_PossuiPrazoChange();
    QZ_TextEdit_Assunto->setText(o.ASSUNTO);
    // A key of 0 or less means no sender, and is passed as an empty string rather than as the text
    // "0".
    PnlPesquisaRemDest->MostraDados(o.ID_OFICIO_RD > 0 ? QString::number(o.ID_OFICIO_RD) : QString());
    QZ_TextEdit_NomeContato->setText(o.NOMECONTATO);
    QZ_TextEdit_CargoContato->setText(o.CARGOCONTATO);
    QZ_TextEdit_Nome->setText(o.NOME);
    MostraReferenciado(0, QString());
    // The lookup fills both variables. They start at 0 and empty so that, if it finds no related
    // sent letter and leaves them alone, the reference stays blank.
    int chave = 0;
    QString numero;
    TOficio_RelCTR::RetornaNumeroOficioEnv(o.ID_OFICIO_REC, chave, numero);
    MostraReferenciado(chave, numero);
    QZ_ComboSelecao_TipoReg->SetTexto(o.TIPOREG, 0);
    QZ_DateEdit_DataOficio->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmOficio_Rec::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TOficio_RecCTR& o = Oficio();
    // The clerk is recorded only on inclusion; an edit keeps the CODESCREVENTE of the object
    // loaded by Controller_Para_Tela.
    if (go_Operacao == opInclusao) {
        o.ID_OFICIO_REC = -1;
        // A user without a clerk code gives 0, which the required-column check refuses.
        o.CODESCREVENTE = TUsuarioLogado::CodigoDUXOR.trimmed().toInt();
    } else {
        // The key comes from the grid again, so the current row must not have moved since the
        // record was loaded.
        o.ID_OFICIO_REC = ChaveGrid();
    }
    o.DATA = QZ_DateEdit_DataOficio->Data();
    o.DATA_RECEBIDO = QZ_DateEdit_DataRecebido->Data();
    o.POSSUI_PRAZO = QZ_ComboSelecao_PossuiPrazo->GetSigla();
    o.DATA_PRAZO = QZ_DateEdit_DataFinalPrazo->Data();
    o.ID_OFICIO_RD = ExtraiNumero(PnlPesquisaRemDest->Result_Primary_Key1());
    o.NUM_OFICIO_TERC = QZ_TextEdit_NumOficio->text();
    o.ASSUNTO = QZ_TextEdit_Assunto->text();
    o.NOMECONTATO = QZ_TextEdit_NomeContato->text();
    o.CARGOCONTATO = QZ_TextEdit_CargoContato->text();
    o.TIPOREG = QZ_ComboSelecao_TipoReg->GetSigla();
    o.NOME = QZ_TextEdit_Nome->text();
}

// Anything but "S", including an empty choice, counts as no deadline. The date is emptied as well
// as locked, because Tela_Para_Controller saves whatever the field holds; going from "S" to "N"
// and back therefore loses the date.
void TFrmOficio_Rec::QZ_ComboSelecao_PossuiPrazoChange()
{
    const bool comPrazo = QZ_ComboSelecao_PossuiPrazo->GetSigla() == QLatin1String("S");
    if (!comPrazo)
        QZ_DateEdit_DataFinalPrazo->DefineData(TDateTime());
    QZ_DateEdit_DataFinalPrazo->setEnabled(comPrazo);
    BtnCalcularPrazo->setEnabled(comPrazo);
}

// The count starts from the arrival date, not the letter's own date, so an empty arrival date
// stops here with a message.
void TFrmOficio_Rec::BtnCalcularPrazoClick()
{
    const TDateTime recebido = QZ_DateEdit_DataRecebido->Data();
    if (recebido.Vazia()) {
        ExibeMensagem(0, QStringLiteral("Informe a data de recebimento do Ofício."), MSG_INFORMACAO);
        return;
    }
    TFrmCalculoPrazoDias calculo(this);
    calculo.QZ_DateEdit_DataInicial->DefineData(recebido);
    // The final date is copied only when the dialog is accepted; closing it any other way leaves
    // the previous deadline in place.
    if (ExibeModal(calculo) == QDialog::Accepted)
        QZ_DateEdit_DataFinalPrazo->DefineData(calculo.QZ_DateEdit_DataFinal->Data());
}
