/*
 * Shows, edits and prints paternity requests, each tied to a birth already on record. The
 * constructor builds the widgets and FormCreate gives the form its first object; from then on
 * Controller_Para_Tela fills the screen from gvo_Objeto and Tela_Para_Controller copies the screen
 * back into it. The birth is not typed: the clerk picks it through the search button, which writes
 * its key straight into the object. The two documents work from the current row of the search
 * grid, not from the fields on screen, and ask for a signer before printing.
 */
#include "birth/paternidade/FrmPaternidade.h"

#include "acts/acervo/ConsultarRegistroAcervo.h"
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Names a widget or action and hands back the same pointer with its own type, so that creating,
// naming and assigning fit in one expression. The name is read as Latin-1.
template <class W>
W* Nomeia(W* p_Widget, const char* p_Nome)
{
    p_Widget->setObjectName(QString::fromLatin1(p_Nome));
    return p_Widget;
}

// A captioned number field that the clerk cannot type in, used for the birth's book, page and
// term. The parent widget owns it.
TQZ_ValidadorNum* Numero(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda)
{
    auto* n = Nomeia(new TQZ_ValidadorNum(p_Pai), p_Nome);
    n->QZ_Label()->setText(p_Legenda);
    n->setReadOnly(true);
    return n;
}

}  // namespace

// Builds the entry fields, the document actions and their buttons; no record is read here. The
// base constructor has to run first, since the scroll area, the search tab and the popup menu used
// below are not created here.
TFrmPaternidade::TFrmPaternidade(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmPaternidade"));
    setWindowTitle(QStringLiteral("Paternidade"));
    QWidget* fundo = ScrlBxFundoTela->widget();

    GrpBxRegistro = Nomeia(new QGroupBox(QStringLiteral(" Registro de Nascimento "), fundo), "GrpBxRegistro");
    BtnConsultaRegistros =
        Nomeia(new QPushButton(QStringLiteral("   Consultar"), GrpBxRegistro), "BtnConsultaRegistros");
    QZ_TextEdit_Nome = TQZ_TextEdit::Cria(GrpBxRegistro, "QZ_TextEdit_Nome", QStringLiteral(" Nome"), 60, true);
    // The birth's fields are read-only so that what they show changes only together with the
    // record: when it is loaded, or when another birth is picked.
    QZ_TextEdit_Nome->setReadOnly(true);
    QZ_ValidadorNum_LivroNasc = Numero(GrpBxRegistro, "QZ_ValidadorNum_LivroNasc", QStringLiteral(" Livro"));
    QZ_ValidadorNum_FolhaNasc = Numero(GrpBxRegistro, "QZ_ValidadorNum_FolhaNasc", QStringLiteral(" Folha"));
    QZ_TextEdit_FV = TQZ_TextEdit::Cria(GrpBxRegistro, "QZ_TextEdit_FV", QStringLiteral(" FV"), 1, true);
    QZ_TextEdit_FV->setReadOnly(true);
    QZ_ValidadorNum_OrdemNasc = Numero(GrpBxRegistro, "QZ_ValidadorNum_OrdemNasc", QStringLiteral(" Termo"));
    // The fields sit in the odd columns; the even ones hold nothing and only keep a minimum
    // distance. Column 8 takes the spare width, so the fields stay together on the left.
    auto* registro = new QGridLayout(GrpBxRegistro);
    registro->setColumnMinimumWidth(0, 90);
    registro->addWidget(BtnConsultaRegistros, 0, 1);
    registro->addWidget(QZ_TextEdit_Nome, 1, 1, 1, 7);
    registro->addWidget(QZ_ValidadorNum_LivroNasc, 2, 1);
    registro->setColumnMinimumWidth(2, 60);
    registro->addWidget(QZ_ValidadorNum_FolhaNasc, 2, 3);
    registro->setColumnMinimumWidth(4, 40);
    registro->addWidget(QZ_TextEdit_FV, 2, 5);
    registro->setColumnMinimumWidth(6, 60);
    registro->addWidget(QZ_ValidadorNum_OrdemNasc, 2, 7);
    registro->setColumnStretch(8, 1);

    GrpBxDadosPai = Nomeia(new QGroupBox(QStringLiteral(" Dados do Pai "), fundo), "GrpBxDadosPai");
    QWidget* pai = GrpBxDadosPai;
    QZ_TextEdit_NomePai = TQZ_TextEdit::Cria(pai, "QZ_TextEdit_NomePai", QStringLiteral(" Nome     *"), 60, true);
    QZ_ComboSelecao_EstadoCivil = Nomeia(new TQZ_ComboSelecao(pai), "QZ_ComboSelecao_EstadoCivil");
    // The letter before the bar is what the record stores. "Ignorado" must stay last, because
    // Controller_Para_Tela uses the last position for a letter that is not in the list; a new
    // status has to go above it.
    QZ_ComboSelecao_EstadoCivil->DefineValues(
        {QStringLiteral("C | Casado"), QStringLiteral("Q | Desquitado"), QStringLiteral("D | Divorciado"),
         QStringLiteral("J | Separado Judicialmente"), QStringLiteral("S | Solteiro"), QStringLiteral("V | Viúvo"),
         QStringLiteral("U | União Estável"), QStringLiteral("I | Ignorado")});
    QZ_ComboSelecao_EstadoCivil->QZ_Label()->setText(QStringLiteral(" Estado Civil *"));
    QZ_TextEdit_Profissao = TQZ_TextEdit::Cria(pai, "QZ_TextEdit_Profissao", QStringLiteral(" Profissão"), 20, false);
    QZ_TextEdit_Documento = TQZ_TextEdit::Cria(pai, "QZ_TextEdit_Documento", QStringLiteral(" Documento"), 20, true);
    PnlPesquisaCidadeNaturalidadePai =
        Nomeia(new TPnlPesquisa(pai), "PnlPesquisaCidadeNaturalidadePai");
    PnlPesquisaCidadeNaturalidadePai->DefineCaption(QStringLiteral(" Naturalidade"));
    QZ_TextEdit_Endereco = TQZ_TextEdit::Cria(pai, "QZ_TextEdit_Endereco", QStringLiteral(" Endereço"), 40, true);
    QZ_TextEdit_Numero = TQZ_TextEdit::Cria(pai, "QZ_TextEdit_Numero", QStringLiteral(" Nº"), 6, true);
    QZ_TextEdit_Complemento =
        TQZ_TextEdit::Cria(pai, "QZ_TextEdit_Complemento", QStringLiteral(" Complemento"), 15, true);
    QZ_TextEdit_Bairro = TQZ_TextEdit::Cria(pai, "QZ_TextEdit_Bairro", QStringLiteral(" Bairro"), 30, true);
    PnlValidadorCEP = Nomeia(new TPnlValidadorCEP(pai), "PnlValidadorCEP");
    PnlValidadorCEP->setMinimumSize(200, 30);
    EdtDDD = TQZ_TextEdit::Cria(pai, "EdtDDD", QStringLiteral(" DDD"), 3, false);
    QZ_ValidadorDoc_Telefone = Nomeia(new TQZ_ValidadorDoc(pai), "QZ_ValidadorDoc_Telefone");
    QZ_ValidadorDoc_Telefone->DefineDOC_Mode(moCelular);
    // The same mask as in the printed documents, so the number looks alike on screen and on paper.
    // The area code has its own field, EdtDDD.
    QZ_ValidadorDoc_Telefone->DefineEditMask(QStringLiteral("99999\\-9999;0; "));
    QZ_ValidadorDoc_Telefone->QZ_Label()->setText(QStringLiteral(" Telefone"));
    PnlPesquisaCidadeResidencia = Nomeia(new TPnlPesquisa(pai), "PnlPesquisaCidadeResidencia");
    PnlPesquisaCidadeResidencia->DefineCaption(QStringLiteral(" Cidade Resid.      *"));
    QZ_TextEdit_AvoPaterno =
        TQZ_TextEdit::Cria(pai, "QZ_TextEdit_AvoPaterno", QStringLiteral(" Avô Paterno"), 60, true);
    QZ_TextEdit_AvoPaterna =
        TQZ_TextEdit::Cria(pai, "QZ_TextEdit_AvoPaterna", QStringLiteral(" Avó Paterna"), 60, true);
    // A local is enough: nothing changes the label later, and its parent frees it.
    auto* lblObservacao = Nomeia(new QLabel(QStringLiteral(" Observação"), pai), "LblObservacao");
    cxMmObservacao = Nomeia(new QPlainTextEdit(pai), "cxMmObservacao");
    cxMmObservacao->setMinimumHeight(fontMetrics().height() * 4);
    auto* dados = new QGridLayout(pai);
    dados->setColumnMinimumWidth(0, 90);
    dados->addWidget(QZ_TextEdit_NomePai, 0, 1, 1, 4);
    dados->addWidget(QZ_ComboSelecao_EstadoCivil, 1, 1);
    dados->setColumnMinimumWidth(2, 90);
    dados->addWidget(QZ_TextEdit_Profissao, 1, 3);
    dados->addWidget(QZ_TextEdit_Documento, 2, 1);
    // The city panels bring their own caption, so they start in column 0 and span all five
    // columns, where the other fields start in column 1.
    dados->addWidget(PnlPesquisaCidadeNaturalidadePai, 3, 0, 1, 5);
    dados->addWidget(QZ_TextEdit_Endereco, 4, 1);
    dados->addWidget(QZ_TextEdit_Numero, 4, 3);
    dados->addWidget(QZ_TextEdit_Complemento, 5, 1);
    dados->addWidget(QZ_TextEdit_Bairro, 5, 3);
    dados->addWidget(PnlValidadorCEP, 6, 1);
    dados->addWidget(EdtDDD, 7, 1);
    dados->addWidget(QZ_ValidadorDoc_Telefone, 7, 3);
    dados->addWidget(PnlPesquisaCidadeResidencia, 8, 0, 1, 5);
    dados->addWidget(QZ_TextEdit_AvoPaterno, 9, 1, 1, 4);
    dados->addWidget(QZ_TextEdit_AvoPaterna, 10, 1, 1, 4);
    dados->addWidget(lblObservacao, 11, 0, Qt::AlignTop);
    dados->addWidget(cxMmObservacao, 11, 1, 1, 4);
    dados->setColumnStretch(4, 1);

    auto* coluna = new QVBoxLayout(fundo);
    coluna->addWidget(GrpBxRegistro);
    coluna->addWidget(GrpBxDadosPai);
    coluna->addStretch(1);

    // The documents of the current search row.
    const auto acao = [this](const char* p_Nome, const QString& p_Texto, const QString& p_Dica,
                             void (TFrmPaternidade::*p_Slot)()) {
        auto* a = Nomeia(new QAction(p_Texto, this), p_Nome);
        a->setToolTip(p_Dica);
        // The slot is a pointer to member captured by value, since p_Slot is gone by the time the
        // action fires. The lambda also drops the checked flag that triggered carries.
        connect(a, &QAction::triggered, this, [this, p_Slot] { (this->*p_Slot)(); });
        return a;
    };
    // The actions are made before the buttons because the buttons copy their texts and tooltips.
    ActnDeclaracao = acao("ActnDeclaracao", QStringLiteral("Declaração"), QStringLiteral("Gerar declaração da mãe"),
                          &TFrmPaternidade::ActnDeclaracaoExecute);
    ActnSolicitacao = acao("ActnSolicitacao", QStringLiteral("Solicitação"),
                           QStringLiteral("Gerar solicitação de paternidade"), &TFrmPaternidade::ActnSolicitacaoExecute);
    // The buttons go on the search tab because the documents are made for the row selected there.
    auto* botoes = Nomeia(new QWidget(TbShtConsulta), "PnlBotoesConsulta");
    auto* linha = new QHBoxLayout(botoes);
    linha->setContentsMargins(0, 0, 0, 0);
    BtnGerarDeclaracao = Nomeia(new QPushButton(ActnDeclaracao->text(), botoes), "BtnGerarDeclaracao");
    BtnGerarDeclaracao->setToolTip(ActnDeclaracao->toolTip());
    BtnGerarSolicitacao = Nomeia(new QPushButton(ActnSolicitacao->text(), botoes), "BtnGerarSolicitacao");
    BtnGerarSolicitacao->setToolTip(ActnSolicitacao->toolTip());
    // The click goes through the action, so the button and the popup entry share one path.
    connect(BtnGerarDeclaracao, &QPushButton::clicked, ActnDeclaracao, &QAction::trigger);
    connect(BtnGerarSolicitacao, &QPushButton::clicked, ActnSolicitacao, &QAction::trigger);
    // A button follows its action when the rights switch it.
    for (auto [botao, acaoBotao] : {std::pair{BtnGerarDeclaracao, ActnDeclaracao}, {BtnGerarSolicitacao, ActnSolicitacao}})
        connect(acaoBotao, &QAction::changed, botao, [b = botao, a = acaoBotao] {
            // The changed signal does not say what changed, so both states are copied each time.
            // The lambda renames the pair to b and a because structured bindings could not be
            // captured directly before C++20.
            b->setEnabled(a->isEnabled());
            b->setVisible(a->isVisible());
        });
    linha->addWidget(BtnGerarDeclaracao);
    linha->addWidget(BtnGerarSolicitacao);
    linha->addStretch(1);
    // The strip joins the tab's layout only when that is a vertical box. The popup entries below
    // do not depend on it.
    if (auto* consulta = qobject_cast<QVBoxLayout*>(TbShtConsulta->layout()))
        consulta->addWidget(botoes);
    // The menu holds the very same actions, so it follows their enabled and visible states without
    // the copying the buttons need.
    PopupMenuControle->addAction(ActnDeclaracao);
    PopupMenuControle->addAction(ActnSolicitacao);

    connect(BtnConsultaRegistros, &QPushButton::clicked, this, [this] { BtnConsultaRegistrosClick(); });

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Paternidade"));
}

// Ties this class to its name as text in the form registry. The text is a key, so renaming the
// class does not change it.
void TFrmPaternidade::Registra()
{
    RegistraClasseFormulario<TFrmPaternidade>(QStringLiteral("TFrmPaternidade"));
}

// The cast is unchecked: it relies on this form putting nothing but a TPaternidadeCTR in
// gvo_Objeto, and on FormCreate having run. The reference dies when gvo_Objeto is replaced, so
// take it again after a load.
TPaternidadeCTR& TFrmPaternidade::Paternidade() const { return static_cast<TPaternidadeCTR&>(*gvo_Objeto); }

// The text of a column in the grid's current row. A missing column, a closed dataset and an empty
// one all give an empty text, which lets callers ask without checking whether a row is selected.
QString TFrmPaternidade::ValorGrid(const char* p_Coluna)
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QString::fromLatin1(p_Coluna));
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoTexto() : QString();
}

void TFrmPaternidade::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    // An empty object, so that Paternidade() has something to refer to before the first record is
    // shown.
    gvo_Objeto = std::make_unique<TPaternidadeCTR>();
    ConfiguraConsultaF7(*PnlPesquisaCidadeNaturalidadePai, TiposConsulta::CIDADES);
    ConfiguraConsultaF7(*PnlPesquisaCidadeResidencia, TiposConsulta::CIDADES);
    // Only the residence is required, as the asterisk in its caption tells the clerk; the
    // birthplace may stay empty.
    PnlPesquisaCidadeResidencia->DefineObrigatorio(TObrigatorio::Sim);
}

void TFrmPaternidade::AtualizaLblEdtCodigo() { LblEdtCodigo->setText(QString::number(Paternidade().CODPATERNIDADE)); }

// Replaces the object, then shows it. An edit loads the request by the key in the grid row and
// takes the birth's name, book, page and term from that same row; any other operation starts from
// a new record with those fields blank.
void TFrmPaternidade::Controller_Para_Tela()
{
    const bool edicao = go_Operacao == opEdicao;
    // In a new request the father's data stay locked until a birth is picked;
    // BtnConsultaRegistrosClick unlocks them.
    GrpBxDadosPai->setEnabled(edicao);
    if (edicao) {
        gvo_Objeto = TPaternidadeCTR::CarregaObjeto(ValorGrid("CODPATERNIDADE"));
        QZ_TextEdit_Nome->setText(ValorGrid("NOME_NASCIDO"));
        QZ_ValidadorNum_LivroNasc->setText(ValorGrid("LIVRONASCIMENTO"));
        QZ_ValidadorNum_FolhaNasc->setText(ValorGrid("FOLHANASCIMENTO"));
        QZ_TextEdit_FV->setText(ValorGrid("FV"));
        QZ_ValidadorNum_OrdemNasc->setText(ValorGrid("ORDEMNASCIMENTO"));
    } else {
        gvo_Objeto = TPaternidadeCTR::NovoRegistro();
        // These fields are not filled from the object, so without clearing they would still show
        // the birth of the previous record. The element type is spelled out because the widgets
        // are of different classes sharing QLineEdit.
        for (QLineEdit* e : std::initializer_list<QLineEdit*>{QZ_TextEdit_Nome, QZ_ValidadorNum_LivroNasc,
                                                              QZ_ValidadorNum_FolhaNasc, QZ_TextEdit_FV,
                                                              QZ_ValidadorNum_OrdemNasc})
            e->clear();
    }
    // Both the code and the reference below must be read after the branches, since each of them
    // has just replaced the object.
    AtualizaLblEdtCodigo();
    const TPaternidadeCTR& p = Paternidade();
    QZ_TextEdit_NomePai->setText(p.NOME);
    // A letter outside the list shows "Ignorado".
    QZ_ComboSelecao_EstadoCivil->SetTexto(p.ESTADOCIVIL, QZ_ComboSelecao_EstadoCivil->count() - 1);
    QZ_TextEdit_Profissao->setText(p.PROFISSAO);
    QZ_TextEdit_Documento->setText(p.DOCUMENTO);
    // A code of 0 or less means no city and is passed as an empty text: 0 gives "", 25 gives "25".
    // The residence below follows the same rule.
    PnlPesquisaCidadeNaturalidadePai->MostraDados(p.CODCIDADE > 0 ? QString::number(p.CODCIDADE) : QString());
    QZ_TextEdit_Endereco->setText(p.ENDERECO);
    QZ_TextEdit_Numero->setText(p.NUMEROPREDIO);
    QZ_TextEdit_Complemento->setText(p.COMPLEMENTO);
    QZ_TextEdit_Bairro->setText(p.BAIRRO);
    PnlValidadorCEP->ValidadorMaskEdit()->setText(Apara(p.CEP));
    EdtDDD->setText(p.DDD);
    QZ_ValidadorDoc_Telefone->DefineTexto(p.TELEFONE);
    PnlPesquisaCidadeResidencia->MostraDados(p.CODCIDADE_1 > 0 ? QString::number(p.CODCIDADE_1) : QString());
    QZ_TextEdit_AvoPaterno->setText(p.AVOPATERNO);
    QZ_TextEdit_AvoPaterna->setText(p.AVOPATERNA);
    cxMmObservacao->setPlainText(p.OBSERVACAO);
    // In a new request the father's group is disabled and cannot take the focus, so it goes to the
    // search button, which is the first step there.
    if (edicao)
        QZ_TextEdit_NomePai->setFocus();
    else
        BtnConsultaRegistros->setFocus();
    // The base runs last here, over a filled screen, whereas in Tela_Para_Controller it runs
    // first.
    TFrmCadastro::Controller_Para_Tela();
}

// Copies the screen into the object already held. CODNASCIMENTO is left alone: it is in the object
// from the load or from the birth search, and no field on the screen holds it.
void TFrmPaternidade::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TPaternidadeCTR& p = Paternidade();
    // A request being included carries -1 in place of a key. Otherwise the key comes from the grid
    // row, the same source the record was loaded from, so that row must still be the current one.
    p.CODPATERNIDADE = go_Operacao == opInclusao ? -1 : ExtraiNumero(ValorGrid("CODPATERNIDADE"));
    p.NOME = QZ_TextEdit_NomePai->text();
    p.ESTADOCIVIL = QZ_ComboSelecao_EstadoCivil->GetSigla();
    p.PROFISSAO = QZ_TextEdit_Profissao->text();
    p.DOCUMENTO = QZ_TextEdit_Documento->text();
    // CODCIDADE is the father's birthplace and CODCIDADE_1, further down, his residence.
    // Controller_Para_Tela and the query behind the printed documents read them in that same way,
    // so all three have to change together.
    p.CODCIDADE = ExtraiNumero(PnlPesquisaCidadeNaturalidadePai->Result_Primary_Key1());
    p.ENDERECO = QZ_TextEdit_Endereco->text();
    p.NUMEROPREDIO = QZ_TextEdit_Numero->text();
    p.COMPLEMENTO = QZ_TextEdit_Complemento->text();
    p.BAIRRO = QZ_TextEdit_Bairro->text();
    p.CEP = Apara(PnlValidadorCEP->Texto());
    p.DDD = EdtDDD->text();
    p.TELEFONE = Apara(QZ_ValidadorDoc_Telefone->Texto());
    p.CODCIDADE_1 = ExtraiNumero(PnlPesquisaCidadeResidencia->Result_Primary_Key1());
    p.AVOPATERNO = QZ_TextEdit_AvoPaterno->text();
    p.AVOPATERNA = QZ_TextEdit_AvoPaterna->text();
    p.OBSERVACAO = cxMmObservacao->toPlainText();
}

// Lets the clerk pick the birth the request belongs to and shows its data. It also works during an
// edit, where it ties the request to another birth.
void TFrmPaternidade::BtnConsultaRegistrosClick()
{
    TConsultarRegistroAcervo acervo;
    // When the search brings no birth, the screen, the object and the lock on the father's group
    // all stay as they were.
    if (!acervo.ConsultaRegistrosDoAcervo(TConsultarRegistroAcervo::tbNascimento, false))
        return;
    // Unlocking has to come before the setFocus at the end, because a disabled field does not take
    // the focus.
    GrpBxDadosPai->setEnabled(true);
    QZ_TextEdit_Nome->setText(acervo.NOME);
    QZ_ValidadorNum_LivroNasc->setText(QString::number(acervo.LIVRO));
    QZ_ValidadorNum_FolhaNasc->setText(QString::number(acervo.FOLHA));
    QZ_TextEdit_FV->setText(acervo.FRENTEVERSO);
    QZ_ValidadorNum_OrdemNasc->setText(QString::number(acervo.TERMO));
    // This is the only place in the form that writes the link to the birth; the fields above are
    // just its display. It goes into the current object, so it lasts only until that object is
    // replaced.
    Paternidade().CODNASCIMENTO = acervo.CHAVE;
    QZ_TextEdit_NomePai->setFocus();
}

void TFrmPaternidade::ActnDeclaracaoExecute() { GeraDocumento(TPaternidadeCTR::tdDeclaracao); }

void TFrmPaternidade::ActnSolicitacaoExecute() { GeraDocumento(TPaternidadeCTR::tdSolicitacao); }

// Prints one of the two documents for the selected row, after the signer window has been answered.
// What is printed is read again by code from the saved request, so changes still on the screen do
// not appear in it.
void TFrmPaternidade::GeraDocumento(TPaternidadeCTR::TTipoDocPaternidade p_Tipo)
{
    // With no row selected ValorGrid gives an empty text, which has to end in the message below;
    // valid codes start at 1.
    const int codigo = ExtraiNumero(ValorGrid("CODPATERNIDADE"));
    if (codigo <= 0) {
        ExibeMensagem(0, QStringLiteral("Nenhum Registro selecionado para impressão."), MSG_INFORMACAO);
        return;
    }
    const QString titulo = p_Tipo == TPaternidadeCTR::tdDeclaracao ? QStringLiteral("Declaração da Mãe")
                                                                   : QStringLiteral("Solicitação de Paternidade");
    TFrmSelExtraiCertidao assinante(this);
    assinante.gv_TipoCargo = tcRegistroCivil;
    // The free-of-charge choice of this shared window is switched off and locked, as nothing here
    // reads it.
    assinante.QZ_CheckBox_Gratuito->setChecked(false);
    assinante.QZ_CheckBox_Gratuito->setEnabled(false);
    assinante.setWindowTitle(titulo);
    assinante.LblTitulo->setText(titulo);
    assinante.LblMensagem->setText(QStringLiteral("Impressão de ") + titulo + QStringLiteral(" de:\r\n") +
                                   ValorGrid("NOME_NASCIDO"));
    // The window is a local that outlives its own closing, so the answers can be read from it
    // afterwards.
    ExibeModal(assinante);
    // Without gv_Liberado nothing is printed, and no message is given here.
    if (assinante.gv_Liberado)
        TPaternidadeCTR::ImprimeDocumentoPaternidade(p_Tipo, codigo, assinante.gv_EscreventeAssina,
                                                     assinante.gv_CargoEscreventeAssina);
}
