/*
 * Builds and runs the dialog in which the user either only looks or picks an act to record, and
 * shows what that act would cost. The caller first loads the act combo, the base values and the
 * starting fields, then shows it. A change of act, made by the user or by the option, runs
 * CmBxAtosSelecaoPropertiesChange, which decides the fields on show, loads the act into gvo_AtosTJ
 * through MostraAto and ends in Recalcula, which writes the amounts. Confirm accepts only if no
 * field is refused, and the caller then reads the choice from the widgets.
 */
#include "acts/selecao/FrmSelecaoAto.h"

#include "acts/comum/ApoioAtos.h"
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/protocolo/Atend_ProtocoloCTR.h"
#include "acts/tabela/FaixasEmolumento.h"
#include "acts/taxas/Emolumentos_E_Taxas.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "shell/atos/TipoDeDados.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/ModeloGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Gives the letter under which BtBtnConfirmarClick passes the group to ValidaNumeroProtocolo.
// RegistroLivroE and CertidaoLivroE share L, and a group without a letter gives an empty string.
QString TipoDoGrupo(TGrupoAtos p_Grupo)
{
    switch (p_Grupo) {
    case TGrupoAtos::Nascimento:
        return QStringLiteral("N");
    case TGrupoAtos::Casamento:
        return QStringLiteral("C");
    case TGrupoAtos::Obito:
        return QStringLiteral("O");
    case TGrupoAtos::RegistroLivroE:
    case TGrupoAtos::CertidaoLivroE:
        return QStringLiteral("L");
    default:
        return QString();
    }
}

// S and O both show the protocol field, but only S makes the number compulsory in
// BtBtnConfirmarClick. With another setting the field stays hidden and no number is checked.
bool PedeProtocolo()
{
    return TCartorio::ProtocoloCertidao == QLatin1String("S") || TCartorio::ProtocoloCertidao == QLatin1String("O");
}

}  // namespace

// The signals are connected last, so that loading the combos here does not run the handlers on a
// half-built dialog. No option is checked at the end, which is why Confirm starts disabled and
// Opcao gives -1.
TfrmSelecaoAto::TfrmSelecaoAto(QWidget* p_Pai)
    : QDialog(p_Pai)
    , gvo_AtosTJ(std::make_unique<TAtos_TJCTR>())
    , m_CDSValor(std::make_unique<TDataSetMemoria>())
{
    setObjectName(QStringLiteral("frmSelecaoAto"));
    if (p_Pai)
        setWindowTitle(p_Pai->window()->windowTitle());

    RdGrpSelecao = new QGroupBox(QStringLiteral(" Selecione a opção desejada:"), this);
    RdGrpSelecao->setObjectName(QStringLiteral("RdGrpSelecao"));
    RdBtnSomenteConsulta = CriaComponente<QRadioButton>(RdGrpSelecao, "RdBtnSomenteConsulta");
    RdBtnSomenteConsulta->setText(QStringLiteral("Somente consulta"));
    RdBtnGerarLancamento = CriaComponente<QRadioButton>(RdGrpSelecao, "RdBtnGerarLancamento");
    RdBtnGerarLancamento->setText(QStringLiteral("Gerar lançamento de Ato"));
    m_Opcoes = new QButtonGroup(this);
    // These ids are what checkedId returns. Opcao, RdGrpSelecaoClick and TSelo_Controller rely on
    // 0 and 1, so they cannot be renumbered here alone.
    m_Opcoes->addButton(RdBtnSomenteConsulta, 0);
    m_Opcoes->addButton(RdBtnGerarLancamento, 1);
    auto* opcoes = new QHBoxLayout(RdGrpSelecao);
    opcoes->addWidget(RdBtnSomenteConsulta);
    opcoes->addWidget(RdBtnGerarLancamento);

    GrpBxAtos = new QGroupBox(QStringLiteral(" Selecione o Ato a ser Gerado "), this);
    GrpBxAtos->setObjectName(QStringLiteral("GrpBxAtos"));
    CmBxAtosSelecao = CriaComponente<QComboBox>(GrpBxAtos, "CmBxAtosSelecao");
    CmBxAtosSelecao->setMaxVisibleItems(12);
    QZ_TextEdit_NomeParte = CriaComponente<TQZ_TextEdit>(GrpBxAtos, "QZ_TextEdit_NomeParte");
    QZ_TextEdit_NomeParte->QZ_Label()->setText(QStringLiteral("Nome"));
    QZ_TextEdit_NomeParte->DefineCharCase(ecUpperCase);
    QZ_TextEdit_NomeParte->setMaxLength(120);
    QZ_TextEdit_NomeParte->hide();
    QZ_ComboSelecao_ValorAto = CriaComponente<TQZ_ComboSelecao>(GrpBxAtos, "QZ_ComboSelecao_ValorAto");
    QZ_ComboSelecao_ValorAto->QZ_Label()->setText(QStringLiteral(" Valor Emolumento"));
    QZ_ComboSelecao_Requerente = CriaComponente<TQZ_ComboSelecao>(GrpBxAtos, "QZ_ComboSelecao_Requerente");
    QZ_ComboSelecao_Requerente->QZ_Label()->setText(QStringLiteral(" Requerente"));
    GrpBxProtocolo = new QGroupBox(QStringLiteral("Nº Protocolo"), GrpBxAtos);
    GrpBxProtocolo->setObjectName(QStringLiteral("GrpBxProtocolo"));
    QZ_ValidadorNum_Protocolo = CriaComponente<TQZ_ValidadorNum>(GrpBxProtocolo, "QZ_ValidadorNum_Protocolo");
    QZ_ValidadorNum_Protocolo->setMaxLength(10);
    (new QHBoxLayout(GrpBxProtocolo))->addWidget(QZ_ValidadorNum_Protocolo);

    // The three amount fields are read-only because they show results: Recalcula overwrites them
    // at each change.
    auto valor = [this](const char* p_Nome, const char* p_Legenda) {
        auto* v = CriaComponente<TQZ_ValidadorNum>(GrpBxAtos, p_Nome);
        v->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
        v->setReadOnly(true);
        return v;
    };
    QZ_ValidadorNum_ValorEmolumentos = valor("QZ_ValidadorNum_ValorEmolumentos", " Emolumentos R$");
    QZ_ValidadorNum_Taxas = valor("QZ_ValidadorNum_Taxas", " Taxas R$");
    QZ_ValidadorNum_Total = valor("QZ_ValidadorNum_Total", " Total R$");

    JvgGroupBox1 = new QGroupBox(QStringLiteral("Base de Cálculo  Emolumentos"), this);
    JvgGroupBox1->setObjectName(QStringLiteral("JvgGroupBox1"));
    DBGrdValores = CriaComponente<QTableView>(JvgGroupBox1, "DBGrdValores");
    DBGrdValores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid shows the same dataset that Recalcula walks, so both work from one set of rows.
    DBGrdValores->setModel(new TModeloGrid(m_CDSValor.get(), this));
    QZ_CheckBox_Permuta = CriaComponente<TQZ_CheckBox>(JvgGroupBox1, "QZ_CheckBox_Permuta");
    QZ_CheckBox_Permuta->setText(QStringLiteral("Permuta"));
    auto* base = new QVBoxLayout(JvgGroupBox1);
    base->addWidget(DBGrdValores);
    base->addWidget(QZ_CheckBox_Permuta);

    BtBtnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BtBtnConfirmar->setObjectName(QStringLiteral("BtBtnConfirmar"));
    BtBtnConfirmar->setEnabled(false);
    BtBtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtBtnCancelar->setObjectName(QStringLiteral("BtBtnCancelar"));

    auto* g = new QGridLayout(GrpBxAtos);
    g->setVerticalSpacing(22);
    g->addWidget(CmBxAtosSelecao, 0, 0, 1, 5);
    g->addWidget(QZ_TextEdit_NomeParte, 1, 0, 1, 5);
    g->addWidget(QZ_ComboSelecao_ValorAto, 2, 0, 1, 2);
    g->addWidget(QZ_ComboSelecao_Requerente, 2, 2, 1, 2);
    g->addWidget(GrpBxProtocolo, 2, 4);
    g->addWidget(QZ_ValidadorNum_ValorEmolumentos, 3, 0);
    g->addWidget(new QLabel(QStringLiteral("+"), GrpBxAtos), 3, 1);
    g->addWidget(QZ_ValidadorNum_Taxas, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("="), GrpBxAtos), 3, 3);
    g->addWidget(QZ_ValidadorNum_Total, 3, 4);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtBtnConfirmar);
    botoes->addWidget(BtBtnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RdGrpSelecao);
    layout->addWidget(GrpBxAtos);
    layout->addWidget(JvgGroupBox1);
    layout->addLayout(botoes);
    resize(640, 480);

    // These depend on the act and start hidden: CmBxAtosSelecaoPropertiesChange shows the protocol
    // box, MostraAto the base values and the exchange box.
    GrpBxProtocolo->hide();
    GrpBxProtocolo->setEnabled(false);
    JvgGroupBox1->hide();
    QZ_CheckBox_Permuta->hide();
    CarregaComboTipoValorAto(*QZ_ComboSelecao_ValorAto);
    CarregaComboRequerenteAto(*QZ_ComboSelecao_Requerente, true);
    SelecionaRequerenteOutros(false, *QZ_ComboSelecao_Requerente);

    LigaDataSetAoServidor(*m_CDSValor, 4);
    // The query gives the dataset the VALOR and CPF_CNPJ columns that RetornaCodigoAto fills and
    // Recalcula reads by name. It is only set here; the caller opens the dataset.
    m_CDSValor->DefineTextoComando(
        QStringLiteral("SELECT AMF.VALOR, AMF.CPF_CNPJ\r\nFROM ATOS_MOVFAIXA AMF\r\nWHERE AMF.ID_ATOSMOVFAIXA IS "
                       "NULL\r\nORDER BY AMF.CPF_CNPJ, AMF.VALOR DESCENDING"));

    // idClicked answers to the user's clicks, not to setChecked, so SelecionaOpcao has to call the
    // handler itself.
    connect(m_Opcoes, &QButtonGroup::idClicked, this, &TfrmSelecaoAto::RdGrpSelecaoClick);
    connect(CmBxAtosSelecao, &QComboBox::currentIndexChanged, this, &TfrmSelecaoAto::CmBxAtosSelecaoPropertiesChange);
    // A SetTexto in the handlers can also change this index, so Recalcula may run here while
    // gvo_AtosTJ still holds the previous act. CmBxAtosSelecaoPropertiesChange puts that right by
    // computing again at its end.
    connect(QZ_ComboSelecao_ValorAto, &QComboBox::currentIndexChanged, this, [this] {
        AjustaComboRequerente(QZ_ComboSelecao_ValorAto->GetSigla(), *QZ_ComboSelecao_Requerente);
        Recalcula();
    });
    connect(QZ_CheckBox_Permuta, &QCheckBox::toggled, this, &TfrmSelecaoAto::Recalcula);
    connect(BtBtnConfirmar, &QPushButton::clicked, this, &TfrmSelecaoAto::BtBtnConfirmarClick);
    connect(BtBtnCancelar, &QPushButton::clicked, this, [this] {
        gv_PodeFechar = true;
        QDialog::reject();
    });
}

TfrmSelecaoAto::~TfrmSelecaoAto() = default;

// When option 1 is selected before the dialog is shown, RdGrpSelecaoClick skips the focus because
// the window is not visible yet. The protocol field gets it here instead.
void TfrmSelecaoAto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    gv_PodeFechar = true;
    if (Opcao() == 1 && GrpBxProtocolo->isVisibleTo(this))
        QZ_ValidadorNum_Protocolo->setFocus();
}

// Qt brings Esc and the closing of the window here, so the flag is raised again even if a refused
// Confirm had left it false.
void TfrmSelecaoAto::reject()
{
    gv_PodeFechar = true;
    QDialog::reject();
}

int TfrmSelecaoAto::Opcao() const
{
    return m_Opcoes->checkedId();
}

// Lets the caller choose the option from code with the same effect as a click. An id without a
// button checks nothing, and the handler then works on whatever option is already checked.
void TfrmSelecaoAto::SelecionaOpcao(int p_Opcao)
{
    if (QAbstractButton* b = m_Opcoes->button(p_Opcao))
        b->setChecked(true);
    RdGrpSelecaoClick();
}

// Row 0 is the prompt and -1 means nothing chosen, so both give 0, as does an item whose data is
// not a positive number. For example, row 1 with data 214 gives 214.
int TfrmSelecaoAto::CodigoSelecionado() const
{
    const int codigo = CmBxAtosSelecao->currentIndex() < 1 ? 0 : CmBxAtosSelecao->currentData().toInt();
    return codigo > 0 ? codigo : 0;
}

// Brings the rest of the dialog in line with the option. Recording goes back to the act the caller
// started with. Only looking resets the value kind to N and clears the act, and that change of
// index hides the fields tied to the act and recomputes the amounts.
void TfrmSelecaoAto::RdGrpSelecaoClick()
{
    const int opcao = Opcao();
    if (opcao < 0)
        return;
    BtBtnConfirmar->setEnabled(true);
    if (opcao == 1) {
        CmBxAtosSelecao->setCurrentIndex(gv_IndiceAtoInicial);
        GrpBxAtos->setEnabled(true);
        // Two rows are the prompt and a single act, so there is nothing to choose and row 1 is
        // taken. A group that offers just 214, for instance, goes straight to it, and the cursor
        // to the protocol if that is on show.
        if (CmBxAtosSelecao->count() == 2) {
            CmBxAtosSelecao->setCurrentIndex(1);
            if (GrpBxProtocolo->isVisible() && isVisible())
                QZ_ValidadorNum_Protocolo->setFocus();
        }
    } else {
        QZ_ComboSelecao_ValorAto->SetTexto(QStringLiteral("N"), 0);
        CmBxAtosSelecao->setCurrentIndex(-1);
        GrpBxAtos->setEnabled(false);
    }
    SelecionaRequerenteOutros(opcao == 0, *QZ_ComboSelecao_Requerente);
}

// Resets what depends on the act. The name and the protocol are cleared at each change, so that
// text typed for one act does not go out with another.
void TfrmSelecaoAto::CmBxAtosSelecaoPropertiesChange()
{
    int codigo = 0;
    if (CmBxAtosSelecao->currentIndex() < 1) {
        QZ_ComboSelecao_ValorAto->setEnabled(true);
    } else {
        codigo = CodigoSelecionado();
    }
    // The name of the party of a search; the protocol of a certificate.
    QZ_TextEdit_NomeParte->clear();
    // BtBtnConfirmarClick takes the visibility of this field as its test, so showing it for act
    // 101 also makes the name compulsory.
    QZ_TextEdit_NomeParte->setVisible(codigo == 101);
    QZ_TextEdit_NomeParte->setEnabled(codigo == 101);
    QZ_ValidadorNum_Protocolo->clear();
    GrpBxProtocolo->setVisible(codigo == 214 && PedeProtocolo());
    GrpBxProtocolo->setEnabled(codigo == 214 && PedeProtocolo());
    if (codigo > 0) {
        const QString letras = TDadosCartorioMemoria::GetInstance()->AtosTJ_LetraSelo(codigo);
        // An act with the letters IGB is fixed at G and the combo locked. Other acts start again
        // at G or N according to gv_IniciarGratuito, so a kind picked for the previous act is not
        // carried over.
        if (letras == QLatin1String("IGB")) {
            QZ_ComboSelecao_ValorAto->SetTexto(QStringLiteral("G"), 0);
            QZ_ComboSelecao_ValorAto->setEnabled(false);
        } else {
            QZ_ComboSelecao_ValorAto->SetTexto(gv_IniciarGratuito ? QStringLiteral("G") : QStringLiteral("N"), 0);
            QZ_ComboSelecao_ValorAto->setEnabled(true);
        }
    }
    // MostraAto has to come first: Recalcula takes the values from gvo_AtosTJ and looks at whether
    // the base box is visible, and both are set there.
    MostraAto(codigo);
    Recalcula();
}

// Starts from a new record so that no value of the previous act survives, also when p_Codigo is 0.
// The act is looked for in memory first and queried by CODIGO_ATO only if it is not found there.
void TfrmSelecaoAto::MostraAto(int p_Codigo)
{
    gvo_AtosTJ = std::make_unique<TAtos_TJCTR>();
    if (p_Codigo > 0 && !TDadosCartorioMemoria::GetInstance()->LocalizaRegistroAtoTJ(*gvo_AtosTJ, p_Codigo))
        TModel::Consultar(*gvo_AtosTJ, QString(), QString(), QString(),
                          QStringLiteral("CODIGO_ATO = ") + QString::number(p_Codigo));
    QZ_ValidadorNum_ValorEmolumentos->setText(TEmolumentos_E_Taxas::TextoValor(gvo_AtosTJ->VALOR, true));
    QZ_CheckBox_Permuta->setVisible(p_Codigo == 104);
    JvgGroupBox1->setVisible(p_Codigo > 0 && gvo_AtosTJ->POSSUI_FAIXA == QLatin1String("S"));
}

// Rebuilds ValoresCalculados and PermutaCalculada, then derives the fee, the charges and the total
// from them and from the act's record. RetornaCodigoAto copies the first two out after the dialog
// closes, so they must match the amounts on screen.
void TfrmSelecaoAto::Recalcula()
{
    const QString sigla = QZ_ComboSelecao_ValorAto->GetSigla();
    const TTipoValorAto tipo = SiglaParaTipoValorAto(sigla);
    // Cleared before the test on N, so that another kind leaves an empty list and not the entries
    // of an earlier run.
    ValoresCalculados.clear();
    // Rows of zero or less are left out. The others become the value, a hyphen and the document;
    // the hyphen is what RetornaCodigoAto looks for when an entry is passed to it. The walk leaves
    // the dataset at its end.
    if (sigla == QLatin1String("N") && m_CDSValor->Ativo())
        for (m_CDSValor->Primeiro(); !m_CDSValor->Fim(); m_CDSValor->Proximo()) {
            const Currency valor = m_CDSValor->CampoPorNome(QStringLiteral("VALOR")).ComoMoeda();
            if (valor > Currency())
                ValoresCalculados << TEmolumentos_E_Taxas::TextoValor(valor, false) + QStringLiteral("- ") +
                                         m_CDSValor->CampoPorNome(QStringLiteral("CPF_CNPJ")).ComoTexto().trimmed();
        }
    // Hiding the box does not untick it, and the caller may have ticked it beforehand, so the code
    // is tested as well: a ticked box with act 103 still gives N.
    PermutaCalculada = CodigoSelecionado() == 104 && QZ_CheckBox_Permuta->isChecked() ? QStringLiteral("S")
                                                                                      : QStringLiteral("N");
    // Keeps its default when neither branch applies, as for a kind other than N, whose list was
    // left empty above. With the base box visible and at least one entry the fee comes from the
    // bands; otherwise a normal act takes the fixed VALOR of its record.
    Currency emolumento;
    if (JvgGroupBox1->isVisible() && !ValoresCalculados.isEmpty())
        emolumento = FaixasEmolumento::CalculaValorEmolumentoFaixa(CodigoSelecionado(), ValoresCalculados, tipo,
                                                                  PermutaCalculada, Currency());
    else if (tipo == tvaNormal)
        emolumento = gvo_AtosTJ->VALOR;
    // The charges are worked out on the fee just found, not on VALOR, so an act priced by bands is
    // charged on its band fee.
    const TResultadoTaxas& r = TEmolumentos_E_Taxas::CalculaTaxas(tipo, 0, emolumento, gvo_AtosTJ->VALOR_SELO, 1, false);
    QZ_ValidadorNum_ValorEmolumentos->setText(TEmolumentos_E_Taxas::TextoValor(emolumento, true));
    QZ_ValidadorNum_Taxas->setText(TEmolumentos_E_Taxas::TextoValor(r.ValorTaxas, true));
    QZ_ValidadorNum_Total->setText(TEmolumentos_E_Taxas::TextoValor(r.ValorTotal, true));
}

// Checks the fields in order and stops at the first refusal, which lowers gv_PodeFechar and
// returns before accept, so the dialog stays open. Option 0 has nothing to check and goes straight
// to accept.
void TfrmSelecaoAto::BtBtnConfirmarClick()
{
    gv_PodeFechar = true;
    auto recusa = [this](const QString& p_Mensagem, QWidget* p_Foco) {
        ExibeMensagem(0, p_Mensagem, MSG_INFORMACAO);
        if (p_Foco)
            p_Foco->setFocus();
        gv_PodeFechar = false;
    };
    if (Opcao() == 1) {
        if (CmBxAtosSelecao->currentIndex() < 1) {
            recusa(QStringLiteral("Selecione o Ato a ser gerado."), CmBxAtosSelecao);
            return;
        }
        // This refusal does not pass through recusa, so the focus and the flag are set by hand.
        if (!ValidaRequerenteAto(*QZ_ComboSelecao_ValorAto, *QZ_ComboSelecao_Requerente)) {
            QZ_ComboSelecao_Requerente->setFocus();
            gv_PodeFechar = false;
            return;
        }
        if (QZ_TextEdit_NomeParte->isVisibleTo(this) && QZ_TextEdit_NomeParte->text().trimmed().isEmpty()) {
            recusa(QStringLiteral("Informe o Nome da parte."), QZ_TextEdit_NomeParte);
            return;
        }
        if (GrpBxProtocolo->isVisibleTo(this)) {
            const int protocolo = QZ_ValidadorNum_Protocolo->GetValueAsInteger();
            // With S, 0 is refused. With O, 0 passes and the check below is skipped. A number such
            // as 57 is checked under both settings, against the group's letter and the book, page
            // and term the caller gave.
            if (TCartorio::ProtocoloCertidao == QLatin1String("S") && protocolo == 0) {
                recusa(QStringLiteral("Informe o Nº do Protocolo."), QZ_ValidadorNum_Protocolo);
                return;
            }
            QString status, mensagem;
            if (protocolo > 0 &&
                !TAtend_ProtocoloCTR::ValidaNumeroProtocolo(protocolo, TipoDoGrupo(gv_TipoRegistro), gv_Livro, gv_Folha,
                                                            gv_Termo, QStringLiteral("A"), status, mensagem)) {
                recusa(mensagem, QZ_ValidadorNum_Protocolo);
                return;
            }
        }
    }
    accept();
}
