/*
 * Edits one delivery protocol in a dialog whose widgets are loaded from, and written back to, the
 * current row of an in-memory dataset. CarregaProtocolos fills that dataset with the
 * ATEND_PROTOCOLO rows of one CODATEND_SENHA, and the row has to be in insertion or editing before
 * the dialog is shown, because showing it triggers the copy from row to widgets. While the dialog
 * is open only the widgets change, apart from a few defaults given to a new row. Confirming
 * validates, copies the widgets into the fields and accepts. Nothing here posts the row, so that
 * is left to whoever opened the dialog.
 */
#include "acts/protocolo/FrmProtocoloEntrega.h"

#include "acts/protocolo/AcervoProtocolo.h"
#include "acts/protocolo/CamposProtocolo.h"
#include "acts/comum/ApoioAtos.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TextoMascara.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The text ends right after the equals sign because CarregaProtocolos appends the number. Every
// column that FormShow and BtnOkClick look up by name has to be in this list.
const char* const SELECT_PROTOCOLOS =
    "SELECT CODATEND_PROT, DATA_PROTOCOLO, SOLICITANTE, DDD, TELEFONE, LIVRO, FOLHA, TERMO, NOME, DATA_DIGITADO, "
    "ANOTACAO, CODATEND_LANC, CODATEND_SENHA, STATUS, TIPO, CODESCREVENTE, DATARETIRA, HORARETIRA, RG, CPF, NUM_VIAS, "
    "ORIGEM FROM ATEND_PROTOCOLO WHERE CODATEND_SENHA = ";

}  // namespace

// Builds the widgets, lays them out, connects the signals and ties the dataset to the server. No
// data is read here, so the fields stay at their initial values until FormShow runs.
TFrmProtocoloEntrega::TFrmProtocoloEntrega(QWidget* p_Pai)
    : QDialog(p_Pai)
    , m_CDS(std::make_unique<TDataSetMemoria>())
{
    setObjectName(QStringLiteral("FrmProtocoloEntrega"));
    setWindowTitle(QStringLiteral("Protocolo de Entrega"));

    QZ_TextEdit_Solicitante = CriaCampo<TQZ_TextEdit>(this, "QZ_TextEdit_Solicitante", QStringLiteral(" Solicitante     *"));
    QZ_TextEdit_Solicitante->setMaxLength(60);
    QZ_TextEdit_Solicitante->DefineCharCase(ecUpperCase);
    EdtDDD = CriaCampo<TQZ_MaskEdit>(this, "EdtDDD", QStringLiteral(" DDD"));
    EdtDDD->DefineEditMask(QStringLiteral("999;0; "));
    QZ_ValidadorDoc_Telefone = CriaCampo<TQZ_ValidadorDoc>(this, "QZ_ValidadorDoc_Telefone", QStringLiteral(" Telefone"));
    QZ_ValidadorDoc_Telefone->DefineDOC_Mode(moCelular);
    QZ_ValidadorDoc_Telefone->DefineEditMask(QStringLiteral("99999\\-9999;0; "));
    QZ_TextEdit_RG = CriaCampo<TQZ_TextEdit>(this, "QZ_TextEdit_RG", QStringLiteral(" RG"));
    QZ_TextEdit_RG->setMaxLength(50);
    QZ_TextEdit_RG->DefineCharCase(ecUpperCase);
    QZ_ValidadorDoc_CPF = CriaCampo<TQZ_ValidadorDoc>(this, "QZ_ValidadorDoc_CPF", QStringLiteral(" CPF"));
    QZ_ValidadorDoc_CPF->DefineDOC_Mode(moCPF);
    QZ_ComboSelecao_Tipo = CriaCampo<TQZ_ComboSelecao>(this, "QZ_ComboSelecao_Tipo", QStringLiteral(" Tipo Registro*"));
    QZ_ComboSelecao_Tipo->DefineValues(ValoresTipoRegistro());
    BtnConsultar = new QPushButton(QStringLiteral("   Consultar"), this);
    BtnConsultar->setObjectName(QStringLiteral("BtnConsultar"));
    QZ_TextEdit_Nome = CriaCampo<TQZ_TextEdit>(this, "QZ_TextEdit_Nome", QStringLiteral(" Nome              *"));
    QZ_TextEdit_Nome->setMaxLength(60);
    QZ_TextEdit_Nome->DefineCharCase(ecUpperCase);
    QZ_ValidadorNum_Livro = CriaCampo<TQZ_ValidadorNum>(this, "QZ_ValidadorNum_Livro", QStringLiteral(" Livro"));
    QZ_ValidadorNum_Livro->setMaxLength(7);
    QZ_ValidadorNum_Folha = CriaCampo<TQZ_ValidadorNum>(this, "QZ_ValidadorNum_Folha", QStringLiteral(" Folha"));
    QZ_ValidadorNum_Folha->setMaxLength(4);
    QZ_ValidadorNum_Termo = CriaCampo<TQZ_ValidadorNum>(this, "QZ_ValidadorNum_Termo", QStringLiteral(" Termo"));
    QZ_ValidadorNum_Termo->setMaxLength(10);
    QZ_DateEdit_DataEntrega =
        CriaCampo<TQZ_DateEdit>(this, "QZ_DateEdit_DataEntrega", QStringLiteral(" Data prevista para entrega *"));
    QZ_DateEdit_DataEntrega->setToolTip(QStringLiteral("Pressione + para adicionar 1 dia\r\nPressione - para subtrair 1 dia"));
    QZ_HoraEdit_Entrega = CriaCampo<TQZ_HoraEdit>(this, "QZ_HoraEdit_Entrega", QStringLiteral(" Hora prevista para entrega"));
    QZ_HoraEdit_Entrega->DefineEditMask(QStringLiteral("!99:99;1; "));
    SpnNumVias = CriaCampo<QSpinBox>(this, "SpnNumVias");
    // The range also limits what FormShow can display: a stored 5 would appear as 2.
    SpnNumVias->setRange(1, 2);
    SpnNumVias->setValue(2);
    RdGrpOrigem = new QGroupBox(QStringLiteral("Origem do Pedido"), this);
    RdGrpOrigem->setObjectName(QStringLiteral("RdGrpOrigem"));
    RdBtnBalcao = CriaCampo<QRadioButton>(RdGrpOrigem, "RdBtnBalcao");
    RdBtnBalcao->setText(QStringLiteral("Balcão "));
    RdBtnCRC = CriaCampo<QRadioButton>(RdGrpOrigem, "RdBtnCRC");
    RdBtnCRC->setText(QStringLiteral("CRC"));
    m_Origens = new QButtonGroup(this);
    // The ids carry meaning elsewhere: OrigemClick picks the number of copies from them, and
    // BtnOkClick stores "C" for id 1 and "B" otherwise.
    m_Origens->addButton(RdBtnBalcao, 0);
    m_Origens->addButton(RdBtnCRC, 1);
    RdBtnBalcao->setChecked(true);
    (new QHBoxLayout(RdGrpOrigem))->addWidget(RdBtnBalcao);
    RdGrpOrigem->layout()->addWidget(RdBtnCRC);
    MemoObs = CriaCampo<QPlainTextEdit>(this, "MemoObs");
    BtnOk = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));

    QGridLayout* g = MontaGradeProtocolo({QZ_TextEdit_Solicitante, EdtDDD, QZ_ValidadorDoc_Telefone, QZ_TextEdit_RG,
                                          QZ_ValidadorDoc_CPF, QZ_ComboSelecao_Tipo, BtnConsultar, QZ_TextEdit_Nome,
                                          QZ_ValidadorNum_Livro, QZ_ValidadorNum_Folha, QZ_ValidadorNum_Termo,
                                          QZ_DateEdit_DataEntrega, QZ_HoraEdit_Entrega});
    // Row 6 of the grid returned by MontaGradeProtocolo is taken to be free; if that helper came
    // to use it, these widgets would overlap its own.
    g->addWidget(new QLabel(QStringLiteral("Nº de vias do Protocolo"), this), 6, 0);
    g->addWidget(SpnNumVias, 6, 1);
    g->addWidget(RdGrpOrigem, 6, 2, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 28, 12, 12);
    layout->addLayout(g);
    layout->addWidget(new QLabel(QStringLiteral("Observações"), this));
    layout->addWidget(MemoObs);
    layout->addLayout(botoes);
    resize(620, 520);

    connect(BtnConsultar, &QPushButton::clicked, this, &TFrmProtocoloEntrega::BtnConsultarClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmProtocoloEntrega::BtnOkClick);
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        gv_PodeFechar = true;
        QDialog::reject();
    });
    // idClicked fires on a user's click but not on setChecked. FormShow can therefore select the
    // stored origin without OrigemClick replacing the number of copies.
    connect(m_Origens, &QButtonGroup::idClicked, this, &TFrmProtocoloEntrega::OrigemClick);

    // Tied once here, so that CarregaProtocolos only has to set the command and open.
    LigaDataSetAoServidor(*m_CDS, 0);
}

// Defined in this file, where TDataSetMemoria is a complete type, as the unique_ptr needs in order
// to delete it.
TFrmProtocoloEntrega::~TFrmProtocoloEntrega() = default;

void TFrmProtocoloEntrega::Registra()
{
    RegistraClasseFormulario<TFrmProtocoloEntrega>(QStringLiteral("TFrmProtocoloEntrega"));
}

// Loads the protocols of one CODATEND_SENHA in place of those held before. The dataset is closed
// first so that the new command takes effect on opening; calling this again discards the previous
// result.
void TFrmProtocoloEntrega::CarregaProtocolos(int p_CodAtend_Senha)
{
    m_CDS->Fecha();
    m_CDS->DefineTextoComando(QString::fromLatin1(SELECT_PROTOCOLOS) + QString::number(p_CodAtend_Senha));
    m_CDS->Abre();
}

// Today's date without a time, taken from the server when there is a client module and from the
// local clock otherwise. Dropping the time lets it serve both as the default delivery date and as
// the limit checked on confirmation.
TDateTime TFrmProtocoloEntrega::DataDeHoje() const
{
    const TDateTime hoje = TDateTime::Hoje();
    TDMClient* cliente = DMClient();
    return TDateTime::DeData((cliente ? cliente->RetornaData_Servidor(hoje, false) : hoje).Data());
}

// Centres the dialog on its parent, then loads the fields. With the parent's centre at (500, 400)
// and a 620 by 520 dialog, whose own centre is (309, 259), the corner goes to (191, 141).
void TFrmProtocoloEntrega::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    FormShow();
}

// Copies the current row to the widgets. With the dataset closed or merely browsing there is no
// row being edited, so it returns early and the widgets keep what they had.
void TFrmProtocoloEntrega::FormShow()
{
    gv_PodeFechar = false;
    if (!m_CDS->Ativo() || m_CDS->Estado() == TDataSetMemoria::TEstado::Navegacao)
        return;
    TDataSetMemoria& d = *m_CDS;
    auto campo = [&d](const char* p_Nome) -> TCampoMemoria& { return d.CampoPorNome(QString::fromLatin1(p_Nome)); };
    // Defaults go only into a new row and only into null fields, so values set by the opener
    // before showing are kept.
    if (d.Estado() == TDataSetMemoria::TEstado::Insercao) {
        if (campo("TIPO").Nulo())
            campo("TIPO").DefineValor(QStringLiteral("N"));
        if (campo("DATARETIRA").Nulo())
            campo("DATARETIRA").DefineDataHora(DataDeHoje());
    }
    QZ_TextEdit_Solicitante->setText(campo("SOLICITANTE").ComoTexto());
    DefineTextoSemLiterais(*EdtDDD, campo("DDD").ComoTexto());
    // Padded on the left to the mask's nine positions, so that a shorter number lines up at its
    // end: "32221234" becomes " 32221234", with "1234" after the hyphen.
    QZ_ValidadorDoc_Telefone->DefineTexto(campo("TELEFONE").ComoTexto().rightJustified(9, QLatin1Char(' ')));
    QZ_TextEdit_RG->setText(campo("RG").ComoTexto());
    QZ_ValidadorDoc_CPF->DefineTexto(campo("CPF").ComoTexto());
    QZ_TextEdit_Nome->setText(campo("NOME").ComoTexto());
    // A null number is shown as an empty field, which keeps it distinct from a stored 0.
    auto numero = [](TQZ_ValidadorNum* p_Edit, TCampoMemoria& p_Campo) {
        p_Edit->setText(p_Campo.Nulo() ? QString() : QString::number(p_Campo.ComoInteiro()));
    };
    numero(QZ_ValidadorNum_Livro, campo("LIVRO"));
    numero(QZ_ValidadorNum_Folha, campo("FOLHA"));
    numero(QZ_ValidadorNum_Termo, campo("TERMO"));
    QZ_ComboSelecao_Tipo->SetTexto(campo("TIPO").ComoTexto().trimmed(), 0);
    MemoObs->setPlainText(campo("ANOTACAO").ComoTexto());
    QZ_DateEdit_DataEntrega->DefineData(campo("DATARETIRA").ComoDataHora());
    const TDateTime hora = campo("HORARETIRA").ComoDataHora();
    QZ_HoraEdit_Entrega->setText(campo("HORARETIRA").Nulo() ? QString() : hora.Hora().toString(QStringLiteral("HH:mm")));
    (campo("ORIGEM").ComoTexto().trimmed() == QLatin1String("C") ? RdBtnCRC : RdBtnBalcao)->setChecked(true);
    const int vias = campo("NUM_VIAS").ComoInteiro();
    // Zero counts as "not chosen" and takes the configured number of copies, while a stored 1 or 2
    // is shown as it is.
    SpnNumVias->setValue(vias == 0 ? TCartorio::NumViasProtocolo : vias);
    QZ_TextEdit_Solicitante->setFocus();
}

// Clicking an origin resets the copies, 2 for id 0 and 1 for id 1, even over a number typed
// before; the user can still change it afterwards.
void TFrmProtocoloEntrega::OrigemClick(int p_Item)
{
    SpnNumVias->setValue(p_Item == 0 ? 2 : 1);
}

// Looks up a record of the selected type and copies its name and numbers to the widgets. The
// dataset row is untouched until confirmation.
void TFrmProtocoloEntrega::BtnConsultarClick()
{
    const QString tipo = QZ_ComboSelecao_Tipo->GetSigla();
    TRegistroProtocolo registro;
    bool disponivel = false;
    if (ConsultaRegistroProtocolo(tipo, registro, disponivel)) {
        QZ_TextEdit_Nome->setText(registro.nome);
        // Appended rather than set, so notes already in the memo remain.
        if (!registro.noivos.isEmpty())
            MemoObs->appendPlainText(registro.noivos);
        QZ_ValidadorNum_Livro->setText(QString::number(registro.livro));
        QZ_ValidadorNum_Folha->setText(QString::number(registro.folha));
        QZ_ValidadorNum_Termo->setText(QString::number(registro.termo));
    }
    // Tested apart from the result, so the focus can move to the name even when no record was
    // brought back.
    if (disponivel)
        QZ_TextEdit_Nome->setFocus();
}

// Shows the message, then puts the focus on the field to correct. It does not stop the caller,
// which has to return by itself.
bool TFrmProtocoloEntrega::Recusa(QWidget* p_Campo, const QString& p_Mensagem)
{
    ExibeMensagem(0, p_Mensagem, MSG_INFORMACAO);
    p_Campo->setFocus();
    return false;
}

// Checks the required fields one at a time, stopping at the first refusal with the dialog still
// open. No field of the row is written until all the checks have passed.
void TFrmProtocoloEntrega::BtnOkClick()
{
    if (QZ_TextEdit_Solicitante->text().trimmed().isEmpty()) {
        Recusa(QZ_TextEdit_Solicitante, QStringLiteral("É necessário informar o nome do solicitante."));
        return;
    }
    if (QZ_TextEdit_Nome->text().trimmed().isEmpty()) {
        Recusa(QZ_TextEdit_Nome, QStringLiteral("É necessário informar o nome da parte."));
        return;
    }
    const TDateTime entrega = QZ_DateEdit_DataEntrega->Data();
    if (entrega.Vazia()) {
        Recusa(QZ_DateEdit_DataEntrega, QStringLiteral("É necessário informar data prevista para entrega desta solicitação."));
        return;
    }
    // Only the dates are compared, so a delivery planned for today is accepted whatever the hour.
    if (entrega.Data() < DataDeHoje().Data()) {
        Recusa(QZ_DateEdit_DataEntrega, QStringLiteral("Data prevista para entrega desta solicitação anterior a data de hoje."));
        return;
    }
    TDataSetMemoria& d = *m_CDS;
    auto campo = [&d](const char* p_Nome) -> TCampoMemoria& { return d.CampoPorNome(QString::fromLatin1(p_Nome)); };
    campo("SOLICITANTE").DefineValor(QZ_TextEdit_Solicitante->text());
    campo("DDD").DefineValor(TextoSemLiterais(*EdtDDD).trimmed());
    campo("TELEFONE").DefineValor(QZ_ValidadorDoc_Telefone->Texto());
    campo("NOME").DefineValor(QZ_TextEdit_Nome->text());
    campo("LIVRO").DefineValor(QZ_ValidadorNum_Livro->GetValueAsInteger());
    campo("FOLHA").DefineValor(QZ_ValidadorNum_Folha->GetValueAsInteger());
    campo("TERMO").DefineValor(QZ_ValidadorNum_Termo->GetValueAsInteger());
    campo("ANOTACAO").DefineValor(MemoObs->toPlainText());
    campo("DATARETIRA").DefineDataHora(entrega);
    campo("TIPO").DefineValor(QZ_ComboSelecao_Tipo->GetSigla());
    campo("RG").DefineValor(QZ_TextEdit_RG->text());
    campo("CPF").DefineValor(QZ_ValidadorDoc_CPF->Texto());
    campo("NUM_VIAS").DefineValor(SpnNumVias->value());
    // Anything but id 1 is stored as "B". FormShow mirrors this by selecting RdBtnCRC only for
    // "C", so a row with no origin becomes "B" once confirmed.
    campo("ORIGEM").DefineValor(m_Origens->checkedId() == 1 ? QStringLiteral("C") : QStringLiteral("B"));
    // A field left as "  :  " holds no hour.
    const QString hora = QZ_HoraEdit_Entrega->displayText().remove(QLatin1Char(' '));
    // An empty field is reduced to ":", of size 1, and gives null. "14:30" is stored as a time,
    // while an incomplete entry such as "1:" fails to parse and also gives null.
    const QTime horaRetira = QTime::fromString(hora, QStringLiteral("HH:mm"));
    if (hora.size() > 1 && horaRetira.isValid())
        campo("HORARETIRA").DefineDataHora(TDateTime::DeHora(horaRetira));
    else
        campo("HORARETIRA").DefineNulo();
    // FormShow clears this flag at each showing, so every way out, confirming or cancelling, sets
    // it before closing.
    gv_PodeFechar = true;
    accept();
}

void TFrmProtocoloEntrega::reject()
{
    // Escape or the window's close button cancel, as "Cancelar" does.
    gv_PodeFechar = true;
    QDialog::reject();
}
