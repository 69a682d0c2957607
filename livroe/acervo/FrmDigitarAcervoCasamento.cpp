// The marriage archive-typing form's widgets and layout.
#include "livroe/acervo/FrmDigitarAcervoCasamento.h"

#include "core/widgets/RegistroFormularios.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "livroe/campos/CamposAcervo.h"
#include "marriage/processo/FramesCasamento.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using C = TCamposAcervo;

// The marriage's columns give the sizes of its own free texts.
const TCasamentoCTR& ModeloCasamento()
{
    // One instance, built at the first call and kept until the program ends, so the reference
    // handed to the field builders stays valid for the life of any form.
    static const TCasamentoCTR modelo;
    return modelo;
}

// The parties' free texts: their table's columns.
const TNoivoCTR& ModeloParte()
{
    static const TNoivoCTR modelo;
    return modelo;
}

template <class W>
W* NomeadoCasamento(W* p_Controle, const char* p_Nome)
{
    // Gives back the pointer with its own type, so a control can be created, named and assigned in
    // one expression.
    p_Controle->setObjectName(QString::fromLatin1(p_Nome));
    return p_Controle;
}

// The object names of the two parties' fields: the first party's end in
// "Noivo", the second's in "Noiva".
QByteArray Nome(const char* p_Base, bool p_Noiva) { return QByteArray(p_Base) + (p_Noiva ? "Noiva" : "Noivo"); }

// The small button beside a field that adds one of the office's standard texts.
QPushButton* BotaoTexto(C& c, const char* p_Nome, const char* p_Dica)
{
    QPushButton* b = c.Botao(p_Nome, "...");
    b->setToolTip(QString::fromUtf8(p_Dica));
    return b;
}

}  // namespace

// Builds the form from the top down: the index fields, then the tab box, then the pages that go
// into it. The order matters, because the party, parent and process builders create their pages
// inside PgCntrlSegundaVia. Connections and event filters come after them, since they use the
// pointers those builders fill in.
TFrmDigitarAcervoCasamento::TFrmDigitarAcervoCasamento(QWidget* p_Pai)
    : TFrmDigitarAcervo(QStringLiteral("FrmDigitarAcervoCasamento"), QStringLiteral("DIGITAR ACERVO DE CASAMENTO"),
                        QStringLiteral("Casamento"), QStringLiteral("BtnGravar"), p_Pai)
{
    MontaIndice();
    // The tabs are the return value, and the box around them comes back through GrpBxSegundaVia.
    // That box has no parent until it is added to Corpo() below.
    PgCntrlSegundaVia = CaixaSegundaVia(QStringLiteral("Segunda Via / CRC"), GrpBxSegundaVia);
    // The same two builders serve both families, with the flag choosing names and captions. For
    // MontaParte true means the second party; for MontaGenitor it means a mother.
    MontaParte(Noivo, false);
    MontaGenitor(PaiNoivo, "TbShtPaiNoivo", "Pai Noivo", false);
    MontaGenitor(MaeNoivo, "TbShtMaeNoivo", "Mãe Noivo", true);
    MontaParte(Noiva, true);
    MontaGenitor(PaiNoiva, "TbShtPaiNoiva", "Pai Noiva", false);
    MontaGenitor(MaeNoiva, "TbShtMaeNoiva", "Mãe Noiva", true);
    MontaProcesso();
    TbShtObservacoes = C::Pagina(PgCntrlSegundaVia, "TbShtObservacoes", "Observações");
    MemoObs = C(TbShtObservacoes, ModeloCasamento()).Memo("MemoObs");
    // The observations take Enter as a new line; only Tab leaves them.
    MemoObs->setTabChangesFocus(false);
    (new QVBoxLayout(TbShtObservacoes))->addWidget(MemoObs);
    // Fills two members at once: the look-up by the return value, the page through the last
    // argument.
    PnlPesquisaLocalidadeRegistro = PaginaLocalidade(PgCntrlSegundaVia, ModeloCasamento(), TbShtLocalidade);
    // Puts the box under the index panel and makes it a child of the window's content. The stretch
    // of 1 gives it the spare height.
    Corpo()->addWidget(GrpBxSegundaVia, 1);

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("DIGITAR ACERVO DE CASAMENTO"));

    connect(BtnTextoPadraoAnotacaoRegime, &QPushButton::clicked, this, [this] { BtnTextoPadraoAnotacaoRegimeClick(); });
    connect(BtnTextoPadraoTestemunhaCasamento, &QPushButton::clicked, this,
            [this] { BtnTextoPadraoTestemunhaCasamentoClick(); });
    // Only the two mothers' buttons are connected, as MontaGenitor hides the fathers'.
    connect(MaeNoivo.Dados->BtnCopiarEnderecoPais, &QToolButton::clicked, this,
            [this] { CopiarEnderecoDoPai_Para_MaeNoivoClick(); });
    connect(MaeNoiva.Dados->BtnCopiarEnderecoPais, &QToolButton::clicked, this,
            [this] { CopiarEnderecoDoPai_Para_MaeNoivaClick(); });
    // Listening to one button is enough for a change between the two answers: the buttons exclude
    // each other, so choosing "Não" after "Sim" toggles "Sim" off and sends the signal as well.
    connect(RdBtnHomoafetivoSim, &QRadioButton::toggled, this, [this] { HomoafetivoChange(); });
    // This signal also comes when code changes the selection, not just the clerk, and only when
    // the index really changes. Connecting it after the combos are built keeps their construction
    // from reaching SexoChange, while FormCreate below already runs with it in place.
    connect(Noivo.Sexo, &QComboBox::currentIndexChanged, this, [this] { SexoChange(false); });
    connect(Noiva.Sexo, &QComboBox::currentIndexChanged, this, [this] { SexoChange(true); });

    // The controls whose events this form wants to see before they do. The list is chosen field by
    // field and is not symmetrical: NovoNome is here for the first party only. A new field that
    // needs handling in the form's event filter must be added here, or its events never pass
    // through it. The pointers are used untested, so the list has to come after every builder.
    std::vector<QWidget*> filtrados{QZ_TextEdit_NomeNoiva,
                                    Noivo.NovoNome,
                                    Noivo.CartorioCertidao->PesquisaComboEdit,
                                    Noiva.CartorioCertidao->PesquisaComboEdit,
                                    Noivo.LivroCertidao,
                                    Noiva.LivroCertidao,
                                    Noivo.UltimoConjuge,
                                    Noiva.UltimoConjuge,
                                    QZ_DateEdit_DataProcesso,
                                    QZ_DateEdit_DataPublicacao,
                                    RdBtnHomoafetivoSim,
                                    RdBtnHomoafetivoNao,
                                    MemoObs,
                                    PnlPesquisaLocalidadeRegistro->PesquisaComboEdit};
    for (TCamposParte* p : {&Noivo, &Noiva})
        filtrados.push_back(p->PnlValidadorRG->TextEditRG());
    // Each parent adds two controls, the name and the consent box. With the 14 above and the two
    // RG fields this makes 14 + 2 + 4 x 2 = 24 filtered controls.
    for (TCamposGenitor* g : {&PaiNoivo, &MaeNoivo, &PaiNoiva, &MaeNoiva}) {
        filtrados.push_back(g->Dados->QZ_TextEdit_Nome);
        filtrados.push_back(g->Consentimento);
    }
    for (QWidget* w : filtrados)
        w->installEventFilter(this);
    // Left to the end, so that it finds all widgets, connections and filters ready.
    FormCreate();
}

TFrmDigitarAcervoCasamento::~TFrmDigitarAcervoCasamento() = default;

void TFrmDigitarAcervoCasamento::Registra()
{
    RegistraClasseFormulario<TFrmDigitarAcervoCasamento>(QStringLiteral("TFrmDigitarAcervoCasamento"));
}

// Creates the index fields that the base class declares but leaves null: book, page, side, term
// and registration date. Numeracao, LimpaNumeracao and the index checks use those pointers, so
// this must run in the constructor before the form can be used.
void TFrmDigitarAcervoCasamento::MontaIndice()
{
    C c(GrpBxIndice, ModeloCasamento());
    QZ_CheckBox_Gratuito = c.Marca("QZ_CheckBox_Gratuito", "Gratuito");
    // The two names pass nullptr where the texts of MontaProcesso pass a column such as
    // NUMEROAUTOS, so their limit of 60 is written here and does not follow the model.
    QZ_TextEdit_NomeNoivo = c.Texto("QZ_TextEdit_NomeNoivo", " Nome do Noivo *", nullptr, ecUpperCase, 60);
    QZ_TextEdit_NomeNoiva = c.Texto("QZ_TextEdit_NomeNoiva", " Nome da Noiva *", nullptr, ecUpperCase, 60);
    QZ_DateEdit_DataRegistro = c.Data("QZ_DateEdit_DataRegistro", " Data Registro *");
    QZ_DateEdit_DataCasamento = c.Data("QZ_DateEdit_DataCasamento", " Data do Casamento *");
    QZ_ValidadorNum_Livro = c.Numero("QZ_ValidadorNum_Livro", " Livro *", 6);
    QZ_ValidadorNum_Folha = c.Numero("QZ_ValidadorNum_Folha", " Folha *", 4);
    // The part before the bar is the code and the rest is the caption. The codes must stay "F" and
    // "V": LadoInformado accepts no others, and LimpaNumeracao sets "F" again.
    QZ_ComboSelecao_FrenteVerso = c.Combo("QZ_ComboSelecao_FrenteVerso", " F/V", C::Itens({"F | Frente", "V | Verso"}));
    QZ_ValidadorNum_Termo = c.Numero("QZ_ValidadorNum_Termo", " Termo *", 8);
    QZ_ComboSelecao_TipoCasamento = c.Combo("QZ_ComboSelecao_TipoCasamento", " Tipo Casamento",
                                            C::Itens({"C | Civil", "R | Religioso", "U | União Estável"}));
    QZ_HoraEdit_HoraCasamento = c.Hora("QZ_HoraEdit_HoraCasamento", " Hora do Casamento");
    QZ_ComboSelecao_RegimeBens = c.Combo(
        "QZ_ComboSelecao_RegimeBens", " Regime de Bens",
        C::Itens({"CP | Comunhão Parcial de Bens", "CU | Comunhão Universal de Bens",
                  "PF | Participação Final nos Aquestos", "SB | Separação de Bens",
                  "SO | Separação Obrigatória de Bens", "NI | Não Informado"}));
    // Four rows, so that the panel fits the main window's smallest width.
    QGridLayout* g = C::Grade(GrpBxIndice, 6);
    g->addWidget(QZ_ValidadorNum_Livro, 0, 0);
    g->addWidget(QZ_ValidadorNum_Folha, 0, 1);
    g->addWidget(QZ_ComboSelecao_FrenteVerso, 0, 2);
    g->addWidget(QZ_ValidadorNum_Termo, 0, 3);
    // The button comes from the base constructor, and the grid only places it. Bottom alignment
    // sets it level with the lower edge of the fields in its row, and the check box one row below
    // is treated the same way.
    g->addWidget(BtnValidar, 0, 5, Qt::AlignBottom);
    g->addWidget(QZ_DateEdit_DataRegistro, 1, 0);
    g->addWidget(QZ_DateEdit_DataCasamento, 1, 1);
    g->addWidget(QZ_HoraEdit_HoraCasamento, 1, 2);
    g->addWidget(QZ_ComboSelecao_TipoCasamento, 1, 3, 1, 2);
    g->addWidget(QZ_CheckBox_Gratuito, 1, 5, Qt::AlignBottom);
    g->addWidget(QZ_ComboSelecao_RegimeBens, 2, 0, 1, 3);
    // The two names share the last row of the six columns: 3 + 3, the second starting at column 3.
    // A field added to this row would need these spans reduced.
    g->addWidget(QZ_TextEdit_NomeNoivo, 3, 0, 1, 3);
    g->addWidget(QZ_TextEdit_NomeNoiva, 3, 3, 1, 3);
}

// Fills one TCamposParte with the page of one party. Both parties get the same controls in the
// same places; p_Noiva changes only object names and captions, so the handlers can work on either
// structure alike.
void TFrmDigitarAcervoCasamento::MontaParte(TCamposParte& p, bool p_Noiva)
{
    // Nome joins the base and the ending: "TbSht" gives "TbShtNoivo" or "TbShtNoiva". The byte
    // array is a temporary that dies at the end of the statement, so constData() may be passed
    // straight to a call as here, but must not be kept in a variable.
    p.Pagina = C::Pagina(PgCntrlSegundaVia, Nome("TbSht", p_Noiva).constData(), p_Noiva ? "Noiva" : "Noivo");
    QWidget* pg = p.Pagina;
    C c(pg, ModeloParte());
    p.PnlValidadorRG = c.RG(Nome("PnlValidadorRG", p_Noiva).constData(), 25);
    p.CPF = c.Documento(Nome("QZ_ValidadorDoc_CPF", p_Noiva).constData(), " CPF", moCPF);
    p.DataNascimento = c.Data(Nome("QZ_DateEdit_DataNascimento", p_Noiva).constData(), " Data Nascimento");
    // The captions follow the party's gender while the codes D, S and V are the same for both, so
    // code that reads the marital status need not know which party it has.
    p.EstadoCivil = c.Combo(Nome("QZ_ComboSelecao_EstadoCivil", p_Noiva).constData(), " Estado Civil",
                            p_Noiva ? C::Itens({"D | Divorciada", "S | Solteira", "V | Viúva"})
                                    : C::Itens({"D | Divorciado", "S | Solteiro", "V | Viúvo"}));
    p.Sexo = c.Combo(Nome("QZ_ComboSelecao_Sexo", p_Noiva).constData(), " Sexo *",
                     C::Itens({"F | Feminino", "M | Masculino"}));
    p.Profissao = c.Texto(Nome("QZ_TextEdit_Profissao", p_Noiva).constData(), " Profissão", nullptr, ecLowerCase, 30);
    p.Endereco = c.Texto(Nome("QZ_TextEdit_Endereco", p_Noiva).constData(), " Endereço", nullptr, ecNormal, 40);
    p.NumPredio = c.Texto(Nome("QZ_TextEdit_NumPredio", p_Noiva).constData(), " Nº", nullptr, ecUpperCase, 6);
    p.Complemento = c.Texto(Nome("QZ_TextEdit_Complemento", p_Noiva).constData(), " Compl.", nullptr, ecNormal, 15);
    p.Bairro = c.Texto(Nome("QZ_TextEdit_Bairro", p_Noiva).constData(), " Bairro", nullptr, ecNormal, 30);
    p.NovoNome = c.Texto(Nome("QZ_TextEdit_NovoNome", p_Noiva).constData(), " Novo Nome", nullptr, ecUpperCase, 60);
    p.CidadeRes = c.Pesquisa(Nome("PnlPesquisaCidadeRes", p_Noiva).constData(), " Cidade Res.", TiposConsulta::CIDADES);
    p.Naturalidade = c.Pesquisa(Nome("PnlPesquisaNaturalidade", p_Noiva).constData(), " Naturalidade",
                                TiposConsulta::CIDADES);
    p.Nacionalidade =
        c.Pesquisa(Nome("PnlPesquisaNacionalidade", p_Noiva).constData(), " Nacionalidade",
                   TiposConsulta::NACIONALIDADES);

    p.Abas = NomeadoCasamento(new QTabWidget(pg), Nome("PgCntrl", p_Noiva).constData());
    p.TbShtCertidoes = C::Pagina(p.Abas, Nome("TbShtCertidoes", p_Noiva).constData(),
                                 p_Noiva ? "Certidões da Noiva" : "Certidões do Noivo");
    // A second builder, because the certificate fields belong to the inner page and not to the
    // party's page. Making them with c would give them the wrong parent.
    C d(p.TbShtCertidoes, ModeloParte());
    p.CartorioCertidao = d.Pesquisa(Nome("PnlPesquisaCartorioCertidao", p_Noiva).constData(), " Cartório",
                                    TiposConsulta::CARTORIOS);
    p.DataCasamentoCertidao = d.Data(Nome("QZ_DateEdit_DataCasaCert", p_Noiva).constData(), " Data do Casamento");
    p.LivroCertidao = d.Mascara(Nome("QZ_MaskEdit_LivroCertidao", p_Noiva).constData(), " Livro", ">L-0000;1;_");
    p.FolhaCertidao = d.Numero(Nome("QZ_ValidadorNum_FolhaCert", p_Noiva).constData(), " Folha", 3);
    p.TermoCertidao = d.Numero(Nome("QZ_ValidadorNum_TermoCert", p_Noiva).constData(), " Termo", 7);
    QGridLayout* gc = C::Grade(p.TbShtCertidoes, 4);
    gc->addWidget(p.LivroCertidao, 0, 0);
    gc->addWidget(p.FolhaCertidao, 0, 1);
    gc->addWidget(p.TermoCertidao, 0, 2);
    gc->addWidget(p.DataCasamentoCertidao, 0, 3);
    gc->addWidget(p.CartorioCertidao, 1, 0, 1, 4);
    // Row 2 holds nothing; giving it the stretch keeps the two rows of fields together at the top
    // when the page is tall.
    gc->setRowStretch(2, 1);
    p.TbShtUltimoConjuge = C::Pagina(p.Abas, Nome("TbShtUltimoConjuge", p_Noiva).constData(),
                                     p_Noiva ? "Último Cônjuge da Noiva" : "Último Cônjugue do Noivo");
    // This builder is a temporary used for a single memo; the control it makes remains, held by
    // the page.
    p.UltimoConjuge = C(p.TbShtUltimoConjuge, ModeloParte()).Memo(Nome("MmUltimoConjuge", p_Noiva).constData());
    (new QVBoxLayout(p.TbShtUltimoConjuge))->addWidget(p.UltimoConjuge);

    // The RG panel on a row of its own, so that the page fits the main window's smallest width.
    QGridLayout* g = C::Grade(pg, 4);
    g->addWidget(p.PnlValidadorRG, 0, 0, 1, 4);
    g->addWidget(p.CPF, 1, 0);
    g->addWidget(p.DataNascimento, 1, 1);
    g->addWidget(p.EstadoCivil, 1, 2);
    g->addWidget(p.Sexo, 1, 3);
    g->addWidget(p.Endereco, 2, 0, 1, 2);
    g->addWidget(p.NumPredio, 2, 2);
    g->addWidget(p.Complemento, 2, 3);
    g->addWidget(p.Bairro, 3, 0, 1, 2);
    g->addWidget(p.Profissao, 3, 2, 1, 2);
    g->addWidget(p.NovoNome, 4, 0, 1, 4);
    g->addWidget(p.CidadeRes, 5, 0, 1, 4);
    g->addWidget(p.Naturalidade, 6, 0, 1, 4);
    g->addWidget(p.Nacionalidade, 7, 0, 1, 4);
    g->addWidget(p.Abas, 8, 0, 1, 4);
    // Row 8 holds the inner tabs, so spare height goes to them and the single-line fields above
    // keep their size.
    g->setRowStretch(8, 1);
}

// Makes the page of one parent: a ready-made frame with the personal data and, under it, the
// consent box. p_Pagina must begin with the five characters "TbSht", because the frame's name is
// cut from it.
void TFrmDigitarAcervoCasamento::MontaGenitor(TCamposGenitor& p, const char* p_Pagina, const char* p_Titulo,
                                              bool p_Mae)
{
    p.Pagina = C::Pagina(PgCntrlSegundaVia, p_Pagina, p_Titulo);
    // The caption goes through fromUtf8 because "Mãe" has an accent; the object name below is
    // plain ASCII, so fromLatin1 is enough for it.
    p.Dados = new TFrameDadosPaisCasamento(QStringLiteral(" ") + QString::fromUtf8(p_Titulo), p_Mae, p.Pagina);
    // mid(5) drops "TbSht": "TbShtPaiNoivo" leaves "PaiNoivo", and the frame is named
    // "FrameDadosPaiNoivo". Another prefix length would yield a wrong name without any error.
    p.Dados->setObjectName(QStringLiteral("FrameDados") + QString::fromLatin1(p_Pagina).mid(5));
    // Only the mothers copy an address (their father's).
    p.Dados->BtnCopiarEnderecoPais->setVisible(p_Mae);
    // The frame creates its own look-ups, so the kind of search is set on each of them here;
    // look-ups made through the builder receive it in the Pesquisa call.
    ConfiguraConsultaF7(*p.Dados->PnlPesquisaCidadeRes, TiposConsulta::CIDADES);
    ConfiguraConsultaF7(*p.Dados->PnlPesquisaCidadeNasc, TiposConsulta::CIDADES);
    ConfiguraConsultaF7(*p.Dados->PnlPesquisaNacionalidade, TiposConsulta::NACIONALIDADES);
    // The consent boxes of the two fathers share one object name, and so do those of the two
    // mothers. Reach them through the Consentimento member or search within one page; a search by
    // name over the whole form could return the other family's box.
    p.Consentimento = C(p.Pagina, ModeloParte())
                          .Marca(p_Mae ? "QZ_CheckBox_ConsentimentoMae" : "QZ_CheckBox_ConsentimentoPai",
                                 p_Mae ? "Consentimento Mãe" : "Consentimento Pai");
    auto* l = new QVBoxLayout(p.Pagina);
    l->addWidget(p.Dados, 1);
    l->addWidget(p.Consentimento);
}

// Builds the page with the marriage's proceedings. Its own fields come first, then the inner tabs
// for the stable union and the witnesses, and the page's grid last, because it places those tabs
// as well.
void TFrmDigitarAcervoCasamento::MontaProcesso()
{
    TbShtProcesso = C::Pagina(PgCntrlSegundaVia, "TbShtProcesso", "Processo");
    QWidget* pg = TbShtProcesso;
    C c(pg, ModeloCasamento());
    PnlPesquisaCidadeCasamento = c.Pesquisa("PnlPesquisaCidadeCasamento", " Cidade", TiposConsulta::CIDADES);
    auto* homoafetivo = NomeadoCasamento(new QGroupBox(QStringLiteral("Casamento Homoafetivo?"), pg), "RdGrpHomoafetivo");
    // Both radio buttons have the group box as parent, which is what makes Qt treat them as
    // exclusive; under different parents both could be checked at once.
    RdBtnHomoafetivoSim = NomeadoCasamento(new QRadioButton(QStringLiteral("Sim"), homoafetivo), "RdBtnHomoafetivoSim");
    RdBtnHomoafetivoNao = NomeadoCasamento(new QRadioButton(QStringLiteral("Não"), homoafetivo), "RdBtnHomoafetivoNao");
    auto* lh = new QHBoxLayout(homoafetivo);
    lh->addWidget(RdBtnHomoafetivoSim);
    lh->addWidget(RdBtnHomoafetivoNao);
    QZ_DateEdit_DataHabilitacao = c.Data("QZ_DateEdit_DataHabilitacao", " Data da Habilitação");
    QZ_DateEdit_DataPublicacao = c.Data("QZ_DateEdit_DataPublicacao", " Data Publicação Edital");
    QZ_DateEdit_DataProcesso = c.Data("QZ_DateEdit_DataProcesso", " Data do Processo");
    // ANOTACAOREGIMEBENS names the column of the marriage model that the field takes its size
    // from, so no number is given here. A name that is not a column of that model would break this
    // link.
    QZ_TextEdit_AnotacaoRegime = c.Texto("QZ_TextEdit_AnotacaoRegime", " Anotações Regime", "ANOTACAOREGIMEBENS");
    BtnTextoPadraoAnotacaoRegime =
        BotaoTexto(c, "BtnTextoPadraoAnotacaoRegime", "Texto padronizado para Anotações do Regime");
    QZ_ComboSelecao_DispensaEdital =
        c.Combo("QZ_ComboSelecao_DispensaEdital", " Dispensa de Edital", C::Itens({"N | Não", "S | Sim"}));
    QZ_TextEdit_LocalCasamento = c.Texto("QZ_TextEdit_LocalCasamento", " Local do Casamento", "NOMELOCALCASAMENTO");
    QZ_TextEdit_Celebrante = c.Texto("QZ_TextEdit_Celebrante", " Celebrante", "CELEBRANTE", ecUpperCase);
    // The codes are whole texts and their spacing is uneven: "1, 2 e 4" has a space after the
    // comma, "1,2,3 e 4" has none. Treat them as fixed strings; tidying the spaces would change
    // the value that stands for the choice.
    QZ_ComboSelecao_DocumentosIncisos = c.Combo(
        "QZ_ComboSelecao_DocumentosIncisos", " Documentos-Incisos",
        C::Itens({"1, 2 e 4 | I, II e IV", "1,2,3 e 4 | I, II, III e IV", "1,2,4 e 5 | I, II, IV e V",
                  "1,2,3,4 e 5 | I, II, III, IV e V", "1, 3 e 4 | I, III e IV", "1, 3, 4 e 5 | I, III, IV e V"}));

    PgCntrlProcesso = NomeadoCasamento(new QTabWidget(pg), "PgCntrlProcesso");
    TbShtUniaoEstavel = C::Pagina(PgCntrlProcesso, "TbShtUniaoEstavel", "União Estável");
    // Another builder, so that the fields of the stable union become children of their own tab.
    C u(TbShtUniaoEstavel, ModeloCasamento());
    PnlPesquisaJuiz = u.Pesquisa("PnlPesquisaJuiz", " Juiz(a)", TiposConsulta::JUIZES);
    QZ_TextEdit_NumeroAutos = u.Texto("QZ_TextEdit_NumeroAutos", " Nº dos Autos", "NUMEROAUTOS");
    QZ_ValidadorNum_FolhaSentenca = u.Numero("QZ_ValidadorNum_FolhaSentenca", " Folha Sentença", 6);
    QZ_DateEdit_DataProlatada = u.Data("QZ_DateEdit_DataProlatada", " Sentença Prolatada em");
    QZ_DateEdit_DataJulgado = u.Data("QZ_DateEdit_DataJulgado", " Data Transitado em Julgado");
    // Day, month and year are three separate number fields rather than one date control, so code
    // that needs a date has to join them and deal with combinations that form none, such as day 31
    // with month 2.
    QZ_ValidadorNum_DiaInicioUE = u.Numero("QZ_ValidadorNum_DiaInicioUE", " Início da União Estavel: dia", 2);
    QZ_ValidadorNum_MesInicioUE = u.Numero("QZ_ValidadorNum_MesInicioUE", " mês", 2);
    QZ_ValidadorNum_AnoInicioUE = u.Numero("QZ_ValidadorNum_AnoInicioUE", " ano", 4);
    QGridLayout* gu = C::Grade(TbShtUniaoEstavel, 3);
    gu->addWidget(PnlPesquisaJuiz, 0, 0, 1, 3);
    gu->addWidget(QZ_TextEdit_NumeroAutos, 1, 0, 1, 2);
    gu->addWidget(QZ_ValidadorNum_FolhaSentenca, 1, 2);
    gu->addWidget(QZ_DateEdit_DataProlatada, 2, 0);
    gu->addWidget(QZ_DateEdit_DataJulgado, 2, 1);
    gu->addWidget(QZ_ValidadorNum_DiaInicioUE, 3, 0);
    gu->addWidget(QZ_ValidadorNum_MesInicioUE, 3, 1);
    gu->addWidget(QZ_ValidadorNum_AnoInicioUE, 3, 2);
    // The fields end in row 3; the empty row 4 takes the spare height and keeps them at the top.
    gu->setRowStretch(4, 1);
    TbShtTestemunhasCasamento = C::Pagina(PgCntrlProcesso, "TbShtTestemunhasCasamento", "Testemunhas Casamento");
    C t(TbShtTestemunhasCasamento, ModeloCasamento());
    MmTestemunhaCasamento = t.Memo("MmTestemunhaCasamento");
    // Made with t, so the button sits on the witnesses' tab beside the memo it serves. The
    // constructor connects it, which is why it is kept in a member.
    BtnTextoPadraoTestemunhaCasamento =
        BotaoTexto(t, "BtnTextoPadraoTestemunhaCasamento", "Texto padronizado : Testemunhas do Casamento");
    auto* lt = new QHBoxLayout(TbShtTestemunhasCasamento);
    // The memo takes all the spare width, while the button keeps its own size at the top edge.
    lt->addWidget(MmTestemunhaCasamento, 1);
    lt->addWidget(BtnTextoPadraoTestemunhaCasamento, 0, Qt::AlignTop);

    QGridLayout* g = C::Grade(pg, 4);
    g->addWidget(QZ_DateEdit_DataProcesso, 0, 0);
    g->addWidget(QZ_DateEdit_DataPublicacao, 0, 1);
    g->addWidget(QZ_DateEdit_DataHabilitacao, 0, 2);
    g->addWidget(QZ_ComboSelecao_DispensaEdital, 0, 3);
    g->addWidget(PnlPesquisaCidadeCasamento, 1, 0, 1, 3);
    g->addWidget(homoafetivo, 1, 3);
    g->addWidget(QZ_TextEdit_AnotacaoRegime, 2, 0, 1, 3);
    // Without an alignment the small button would be stretched over the whole fourth column; this
    // keeps it at its own size, next to the note it fills.
    g->addWidget(BtnTextoPadraoAnotacaoRegime, 2, 3, Qt::AlignLeft | Qt::AlignBottom);
    g->addWidget(QZ_TextEdit_LocalCasamento, 3, 0, 1, 4);
    g->addWidget(QZ_TextEdit_Celebrante, 4, 0, 1, 2);
    g->addWidget(QZ_ComboSelecao_DocumentosIncisos, 4, 2, 1, 2);
    // The inner tabs span all four columns, and row 5 receives the stretch, so a taller window
    // enlarges the witnesses' memo and not the single-line fields.
    g->addWidget(PgCntrlProcesso, 5, 0, 1, 4);
    g->setRowStretch(5, 1);
}
