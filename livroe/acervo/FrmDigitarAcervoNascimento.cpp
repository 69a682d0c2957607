// The keying-in form of old births: its widgets, their layout and the
// handlers they are wired to.
#include "livroe/acervo/FrmDigitarAcervoNascimento.h"

#include "birth/nascimento/CamposNascimento.h"

#include "core/state/InfoConexao.h"
#include "core/widgets/RegistroFormularios.h"
#include "livroe/campos/CamposAcervo.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/ValidadorRG.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Builds the form for keying in old birth records: the index fields at the top, a tabbed group
// with the data for a second copy, and a tabbed group with the data of each parent. One field
// factory is moved from page to page by the constructor, while the two witnesses and the two
// parents come from helpers that fill a small struct of widgets. Signals and event filters are
// connected only once all those widgets exist. FormCreate runs last: it makes the TNascimentoCTR,
// attaches the list of professions where it can be reached, and clears the three groups. The
// shared constant object here serves as the model for the factories and is not the record being
// keyed.
const TNascimentoCTR& ModeloNascimento()
{
    // Constructed on the first call, not at program start, and reused by later calls and later
    // instances of the form.
    static const TNascimentoCTR modelo;
    return modelo;
}

}  // namespace

// The order of the blocks is a dependency: tab widgets before their pages, pages before their
// fields, and the witness and parent structs before the list of filtered widgets that reads them.
TFrmDigitarAcervoNascimento::TFrmDigitarAcervoNascimento(QWidget* p_Pai)
    : TFrmDigitarAcervo(QStringLiteral("FrmDigitarAcervoNascimento"), QStringLiteral("DIGITAR ACERVO DE NASCIMENTO"),
                        QStringLiteral("Nascimento"), QStringLiteral("BtnGravarIndice"), p_Pai)
{
    using C = TCamposAcervo;
    TCamposAcervo c(GrpBxIndice, ModeloNascimento());
    QZ_ValidadorNum_Livro = c.Numero("QZ_ValidadorNum_Livro", " Livro A-", 8);
    QZ_ValidadorNum_Folha = c.Numero("QZ_ValidadorNum_Folha", " Folha", 4);
    QZ_ComboSelecao_FrenteVerso = c.Combo("QZ_ComboSelecao_FrenteVerso", " ", C::Itens({"F | Frente", "V | Verso"}));
    QZ_ValidadorNum_Termo = c.Numero("QZ_ValidadorNum_Termo", " Termo", 8);
    PnlPesquisaLocalidade =
        c.Pesquisa("PnlPesquisaLocalidade", " Localidade de Registro", TiposConsulta::LOCALIDADES, Sim);
    // The last argument names the column of the birth model behind the field. Fields with no
    // column to name pass nullptr and a length of their own, as QZ_TextEdit_VaraLocalidade does
    // with 60.
    QZ_TextEdit_Nome = c.Nome("QZ_TextEdit_Nome", " Nome", "NOME");
    QZ_TextEdit_NomePai = c.Nome("QZ_TextEdit_NomePai", " Nome Pai", "NOMEPAI");
    QZ_TextEdit_NomeMae = c.Nome("QZ_TextEdit_NomeMae", " Nome Mãe", "NOMEMAE");
    QZ_ComboSelecao_Sexo = c.Combo("QZ_ComboSelecao_Sexo", " Sexo", C::Itens({"F | Feminino", "M | Masculino"}));
    QZ_ComboSelecao_Gemeo = c.Combo("QZ_ComboSelecao_Gemeo", " Gêmeo", C::Itens({"N | Não", "S | Sim"}));
    QZ_ComboSelecao_TipoGravidez = c.Combo("QZ_ComboSelecao_TipoGravidez", " Tipo Gravidez",
                                           C::Itens({"1 | 1", "2 | 2", "3 | 3", "4 | 4", "5 | 5", "6 | 6"}));
    QZ_DateEdit_DataRegistro = c.Data("QZ_DateEdit_DataRegistro", " Data do Registro");
    QZ_DateEdit_DataNascimento = c.Data("QZ_DateEdit_DataNascimento", " Data do Nascimento");
    QZ_MaskEdit_HoraNascimento = c.Hora("QZ_MaskEdit_HoraNascimento", " Hora do Nascimento");
    // Five columns shared by rows of different make-up, so the spans of a full row must add up to
    // 5: the name takes 3 beside two combos, the father 2 and the mother 3.
    auto* gi = C::Grade(GrpBxIndice, 5);
    gi->setVerticalSpacing(12);
    gi->addWidget(QZ_ValidadorNum_Livro, 0, 0);
    gi->addWidget(QZ_ValidadorNum_Folha, 0, 1);
    gi->addWidget(QZ_ComboSelecao_FrenteVerso, 0, 2);
    gi->addWidget(QZ_ValidadorNum_Termo, 0, 3);
    gi->addWidget(BtnValidar, 0, 4);
    gi->addWidget(PnlPesquisaLocalidade, 1, 0, 1, 5);
    gi->addWidget(QZ_TextEdit_Nome, 2, 0, 1, 3);
    gi->addWidget(QZ_ComboSelecao_Sexo, 2, 3);
    gi->addWidget(QZ_ComboSelecao_Gemeo, 2, 4);
    gi->addWidget(QZ_TextEdit_NomePai, 3, 0, 1, 2);
    gi->addWidget(QZ_TextEdit_NomeMae, 3, 2, 1, 3);
    gi->addWidget(QZ_DateEdit_DataRegistro, 4, 0);
    gi->addWidget(QZ_DateEdit_DataNascimento, 4, 1);
    gi->addWidget(QZ_MaskEdit_HoraNascimento, 4, 2);
    gi->addWidget(QZ_ComboSelecao_TipoGravidez, 4, 3);

    // Panel "Segunda Via".
    PgCntrlSegundaVia = CaixaSegundaVia(QStringLiteral("Segunda Via"), GrpBxSegundaVia);

    // First page of the tab widget returned by CaixaSegundaVia. Pages appear in the order of these
    // calls, so moving a block moves its tab.
    TbShtNascimento = C::Pagina(PgCntrlSegundaVia, "TbShtNascimento", "Nascimento");
    // Moves the factory into the page. Without this the next fields would be created in the index
    // group while being laid out on another page.
    c.DefinePai(TbShtNascimento);
    PnlPesquisaCidadeNascimento = c.Pesquisa("PnlPesquisaCidadeNascimento", " Cidade Nasc.", TiposConsulta::CIDADES);
    PnlPesquisaMaternidade = c.Pesquisa("PnlPesquisaMaternidade", " Maternidade", TiposConsulta::MATERNIDADES);
    // The codes jump from 5 to 9, so a position in the list is not a code: the sixth item carries
    // 9. Read the choice by its code, not by its index.
    QZ_ComboSelecao_LocalNascimento =
        c.Combo("QZ_ComboSelecao_LocalNascimento", " Local",
                C::Itens({"1 | Hospital", "2 | Sem internação", "3 | Domicílio", "4 | Via pública", "5 | Outro",
                          "9 | Ignorado"}));
    PnlPesquisaNaturalidade = c.Pesquisa("PnlPesquisaNaturalidade", " Naturalidade", TiposConsulta::CIDADES);
    QZ_ValidadorDoc_DNV = c.Documento("QZ_ValidadorDoc_DNV", " D.N.V.", moDNV);
    QZ_TextEdit_Declarante = c.Texto("QZ_TextEdit_Declarante", " Declarante", "DECLARANTE");
    auto* gn = C::Grade(TbShtNascimento, 3);
    gn->setVerticalSpacing(22);
    gn->setContentsMargins(9, 22, 9, 9);
    gn->addWidget(PnlPesquisaCidadeNascimento, 0, 0, 1, 3);
    gn->addWidget(PnlPesquisaMaternidade, 1, 0, 1, 2);
    gn->addWidget(QZ_ComboSelecao_LocalNascimento, 1, 2);
    gn->addWidget(PnlPesquisaNaturalidade, 2, 0, 1, 3);
    gn->addWidget(QZ_ValidadorDoc_DNV, 3, 0);
    gn->addWidget(QZ_TextEdit_Declarante, 3, 1, 1, 2);
    // The empty row 4 absorbs the spare height; the other pages laid out with a grid use the same
    // device, except the one whose memo fills it.
    gn->setRowStretch(4, 1);

    TbShtAvos = C::Pagina(PgCntrlSegundaVia, "TbShtAvos", "Avós");
    c.DefinePai(TbShtAvos);
    QZ_TextEdit_AvoPaterno = c.Nome("QZ_TextEdit_AvoPaterno", " Avô Paterno", "AVOPATERNO");
    QZ_TextEdit_AvoPaterna = c.Nome("QZ_TextEdit_AvoPaterna", " Avó Paterna", "AVOPATERNA");
    QZ_TextEdit_AvoMaterno = c.Nome("QZ_TextEdit_AvoMaterno", " Avô Materno", "AVOMATERNO");
    QZ_TextEdit_AvoMaterna = c.Nome("QZ_TextEdit_AvoMaterna", " Avó Materna", "AVOMATERNA");
    auto* ga = C::Grade(TbShtAvos, 2);
    ga->setVerticalSpacing(22);
    ga->setContentsMargins(9, 22, 9, 9);
    ga->addWidget(QZ_TextEdit_AvoPaterno, 0, 0);
    ga->addWidget(QZ_TextEdit_AvoPaterna, 0, 1);
    ga->addWidget(QZ_TextEdit_AvoMaterno, 1, 0);
    ga->addWidget(QZ_TextEdit_AvoMaterna, 1, 1);
    ga->setRowStretch(2, 1);

    TbShtTestemunhas = C::Pagina(PgCntrlSegundaVia, "TbShtTestemunhas", "Testemunhas");
    // A second level of tabs inside this page. It must exist before MontaTestemunha, which adds
    // its pages to it.
    PgCntrlTestemunhas = new QTabWidget(TbShtTestemunhas);
    PgCntrlTestemunhas->setObjectName(QStringLiteral("PgCntrlTestemunhas"));
    (new QVBoxLayout(TbShtTestemunhas))->addWidget(PgCntrlTestemunhas);
    // Fills Testemunha1 as well as returning the page. The filter list further down and FormCreate
    // both read these structs, so they cannot come before this.
    TbSht1Testemunha = MontaTestemunha(Testemunha1, 1);
    TbSht2Testemunha = MontaTestemunha(Testemunha2, 2);

    TbShtMandado = C::Pagina(PgCntrlSegundaVia, "TbShtMandado", "Mandado");
    c.DefinePai(TbShtMandado);
    mmAnotacaoMandado = c.Memo("mmAnotacaoMandado");
    QZ_CheckBox_Adocao = c.Marca("QZ_CheckBox_Adocao", "Mandado de Adoção");
    QZ_TextEdit_NumAutos = c.Texto("QZ_TextEdit_NumAutos", " Número Dos Autos", "NUM_AUTOS", ecUpperCase);
    QZ_TextEdit_NomeJuiz = c.Texto("QZ_TextEdit_NomeJuiz", " Nome Juiz", "NOMEJUIZ", ecUpperCase);
    // With nullptr in place of a column, the limit of 60 is given here by hand. A change to how
    // this text is stored has to be matched here.
    QZ_TextEdit_VaraLocalidade = c.Texto("QZ_TextEdit_VaraLocalidade", " Vara / Localidade", nullptr, ecUpperCase, 60);
    QZ_DateEdit_DataMandado = c.Data("QZ_DateEdit_DataMandado", " Data do Mandado");
    auto* gm = C::Grade(TbShtMandado, 3);
    gm->setVerticalSpacing(22);
    gm->setContentsMargins(9, 22, 9, 9);
    gm->addWidget(QZ_CheckBox_Adocao, 0, 0);
    gm->addWidget(QZ_TextEdit_NumAutos, 0, 1);
    gm->addWidget(QZ_DateEdit_DataMandado, 0, 2);
    gm->addWidget(QZ_TextEdit_NomeJuiz, 1, 0, 1, 2);
    gm->addWidget(QZ_TextEdit_VaraLocalidade, 1, 2);
    auto* lblMandado = new QLabel(QStringLiteral("Anotações do Mandado"), TbShtMandado);
    lblMandado->setBuddy(mmAnotacaoMandado);
    gm->addWidget(lblMandado, 2, 0, 1, 3);
    gm->addWidget(mmAnotacaoMandado, 3, 0, 1, 3);

    TbShtIndigena = C::Pagina(PgCntrlSegundaVia, "TbShtIndigena", "Indígena");
    c.DefinePai(TbShtIndigena);
    // Created on the page and not in PnlIndigena, so that disabling or hiding the panel as a whole
    // cannot take the box away with it.
    QZ_CheckBox_Indigena = c.Marca("QZ_CheckBox_Indigena", "Registro Índigena");
    PnlIndigena = new QWidget(TbShtIndigena);
    PnlIndigena->setObjectName(QStringLiteral("PnlIndigena"));
    // The factory now points at the inner panel, one level below the page, so the ethnicity and
    // RANI fields all belong to PnlIndigena.
    c.DefinePai(PnlIndigena);
    PnlPesquisaEtnia = c.Pesquisa("PnlPesquisaEtnia", " Etnia", TiposConsulta::ETNIA);
    PnlPesquisaEtniaPai = c.Pesquisa("PnlPesquisaEtniaPai", " Etnia Pai", TiposConsulta::ETNIA);
    PnlPesquisaEtniaMae = c.Pesquisa("PnlPesquisaEtniaMae", " Etnia Mãe", TiposConsulta::ETNIA);
    PnlPesquisaPostoIndigena = c.Pesquisa("PnlPesquisaPostoIndigena", " Posto Indígena", TiposConsulta::POSTO_INDIGENA);
    QZ_DateEdit_DataRANI = c.Data("QZ_DateEdit_DataRANI", " Data Expedição RANI");
    QZ_TextEdit_RANILivro = c.Texto("QZ_TextEdit_RANILivro", " RANI Livro", "RANI_LIVRO");
    QZ_TextEdit_RANIFolha = c.Texto("QZ_TextEdit_RANIFolha", " Folha", "RANI_FOLHA");
    QZ_ValidadorNum_RANITermo = c.Numero("QZ_ValidadorNum_RANITermo", " Termo", 8);
    auto* gp = C::Grade(PnlIndigena, 4);
    gp->setVerticalSpacing(22);
    // No side margins, because the panel sits in the page's own layout, which already brings them.
    // The 22 at the top matches the other pages.
    gp->setContentsMargins(0, 22, 0, 0);
    gp->addWidget(PnlPesquisaEtnia, 0, 0, 1, 4);
    gp->addWidget(PnlPesquisaEtniaPai, 1, 0, 1, 2);
    gp->addWidget(PnlPesquisaEtniaMae, 1, 2, 1, 2);
    gp->addWidget(QZ_DateEdit_DataRANI, 2, 0);
    gp->addWidget(QZ_TextEdit_RANILivro, 2, 1);
    gp->addWidget(QZ_TextEdit_RANIFolha, 2, 2);
    gp->addWidget(QZ_ValidadorNum_RANITermo, 2, 3);
    gp->addWidget(PnlPesquisaPostoIndigena, 3, 0, 1, 4);
    // The page gets its layout only now, with the box above the panel. The final stretch holds
    // both at the top.
    auto* li = new QVBoxLayout(TbShtIndigena);
    li->addWidget(QZ_CheckBox_Indigena);
    li->addWidget(PnlIndigena);
    li->addStretch(1);

    TbShtObservacoes = C::Pagina(PgCntrlSegundaVia, "TbShtObservacoes", "Observações");
    c.DefinePai(TbShtObservacoes);
    mmObservacao = c.Memo("mmObservacao");
    (new QVBoxLayout(TbShtObservacoes))->addWidget(mmObservacao);

    TbShtAnotacoesCadastro = C::Pagina(PgCntrlSegundaVia, "TbShtAnotacoesCadastro", "Anotações de Cadastro");
    c.DefinePai(TbShtAnotacoesCadastro);
    // The registered's RG column is narrower than the parents'.
    PnlValidadorRG =
        c.RG("PnlValidadorRG", ModeloNascimento().Mapa().Propriedade(QStringLiteral("RG_NUMERO"))->Campo()->Tamanho());
    // Three dates on this page share the caption " Expedição". Only their object names and their
    // places in the grid tell them apart, so a field must keep its date next to it.
    QZ_DateEdit_RGExpedicao = c.Data("QZ_DateEdit_RGExpedicao", " Expedição");
    QZ_ValidadorDoc_PIS = c.Documento("QZ_ValidadorDoc_PIS", " PIS/NIS", moNIT);
    QZ_DateEdit_PISExpedicao = c.Data("QZ_DateEdit_PISExpedicao", " Expedição");
    QZ_TextEdit_Passaporte = c.Texto("QZ_TextEdit_Passaporte", " Passaporte", "PASSAPORTE", ecUpperCase);
    QZ_DateEdit_PassaporteExpedicao = c.Data("QZ_DateEdit_PassaporteExpedicao", " Expedição");
    QZ_DateEdit_PassaporteValidade = c.Data("QZ_DateEdit_PassaporteValidade", " Validade");
    QZ_TextEdit_CartaoSUS = c.Texto("QZ_TextEdit_CartaoSUS", " Cartão SUS", "CARTAO_SUS");
    QZ_ValidadorDoc_Titulo = c.Documento("QZ_ValidadorDoc_Titulo", " Título Eleitor", moTitEleitor);
    // Zone and section have no column of their own to take a length from, so 3 and 4 are set here.
    QZ_TextEdit_TituloZona = c.Texto("QZ_TextEdit_TituloZona", " Zona", nullptr, ecNormal, 3);
    QZ_TextEdit_TituloSecao = c.Texto("QZ_TextEdit_TituloSecao", " Seção", nullptr, ecNormal, 4);
    PnlPesquisaCidadeTitulo = c.Pesquisa("PnlPesquisaCidadeTitulo", " Cidade", TiposConsulta::CIDADES);
    QZ_ComboSelecao_GrupoSanguineo = c.Combo(
        "QZ_ComboSelecao_GrupoSanguineo", " Grupo Sanguíneo",
        C::Itens({"NI | Não Informado", "A+ | A+", "A- | A-", "B+ | B+", "B- | B-", "O+ | O+", "O- | O-",
                  "AB+ | AB+", "AB- | AB-"}));
    QZ_TextEdit_Email = c.Texto("QZ_TextEdit_Email", " E-mail", "EMAIL", ecLowerCase);
    QZ_ValidadorDoc_CPF = c.Documento("QZ_ValidadorDoc_CPF", " CPF", moCPF);
    auto* gc = C::Grade(TbShtAnotacoesCadastro, 4);
    gc->setVerticalSpacing(22);
    gc->setContentsMargins(9, 22, 9, 9);
    // The RG panel has a width of its own: a row to itself.
    gc->addWidget(PnlValidadorRG, 1, 0, 1, 4);
    // This date belongs to the RG panel in the row above, while the one in column 2 belongs to the
    // PIS on its left. Exchanging cells here would change what the user believes each date means.
    gc->addWidget(QZ_DateEdit_RGExpedicao, 2, 0);
    gc->addWidget(QZ_ValidadorDoc_PIS, 2, 1);
    gc->addWidget(QZ_DateEdit_PISExpedicao, 2, 2);
    gc->addWidget(QZ_ValidadorDoc_CPF, 2, 3);
    gc->addWidget(QZ_TextEdit_Passaporte, 3, 0);
    gc->addWidget(QZ_DateEdit_PassaporteExpedicao, 3, 1);
    gc->addWidget(QZ_DateEdit_PassaporteValidade, 3, 2);
    gc->addWidget(QZ_ComboSelecao_GrupoSanguineo, 3, 3);
    gc->addWidget(QZ_ValidadorDoc_Titulo, 4, 0);
    gc->addWidget(QZ_TextEdit_TituloZona, 4, 1);
    gc->addWidget(QZ_TextEdit_TituloSecao, 4, 2);
    gc->addWidget(QZ_TextEdit_CartaoSUS, 4, 3);
    gc->addWidget(PnlPesquisaCidadeTitulo, 5, 0, 1, 4);
    gc->addWidget(QZ_TextEdit_Email, 6, 0, 1, 4);
    gc->setRowStretch(7, 1);

    // Panel "CRC".
    GrpBxCRC = new QGroupBox(QStringLiteral("CRC"));
    GrpBxCRC->setObjectName(QStringLiteral("GrpBxCRC"));
    PgCntrlCRC = new QTabWidget(GrpBxCRC);
    PgCntrlCRC->setObjectName(QStringLiteral("PgCntrlCRC"));
    (new QVBoxLayout(GrpBxCRC))->addWidget(PgCntrlCRC);
    // The father's page comes first and so is tab 0. Both calls fill the Pai and Mae structs,
    // whose age and marital status fields are watched by the event filter below.
    TbShtDadosPai = MontaPaginaGenitor(Pai, true);
    TbShtDadosMae = MontaPaginaGenitor(Mae, false);

    Corpo()->addWidget(GrpBxSegundaVia);
    Corpo()->addWidget(GrpBxCRC);
    // The stretch comes last so that on a tall window the spare height falls below the groups
    // rather than between them.
    Corpo()->addStretch(1);

    // activated is sent only when the user picks an item, so clearing this combo by code does not
    // run GemeoChange. The same holds for the type of pregnancy below.
    connect(QZ_ComboSelecao_Gemeo, &QComboBox::activated, this, [this] { GemeoChange(); });
    connect(QZ_ComboSelecao_TipoGravidez, &QComboBox::activated, this, [this] { TipoGravidezChange(); });
    // Unlike activated, toggled is also sent when code changes the box, so a clearing that unticks
    // it runs IndigenaChange too.
    connect(QZ_CheckBox_Indigena, &QCheckBox::toggled, this, [this] { IndigenaChange(); });
    // The fields whose exit by Enter/Tab or Shift+Tab moves between pages,
    // and the book, whose entry puts the form back to typing.
    for (QWidget* w : std::initializer_list<QWidget*>{
             QZ_ValidadorNum_Livro, QZ_TextEdit_NomeMae, QZ_ComboSelecao_LocalNascimento, QZ_TextEdit_Declarante,
             QZ_TextEdit_AvoPaterno, QZ_TextEdit_AvoMaterna, Testemunha1.Endereco, Testemunha2.Endereco,
             QZ_DateEdit_DataMandado, mmAnotacaoMandado, QZ_CheckBox_Indigena,
             PnlPesquisaPostoIndigena->PesquisaComboEdit, mmObservacao, QZ_TextEdit_Email, Pai.Idade,
             Pai.EstadoCivil, Mae.EstadoCivil})
        w->installEventFilter(this);
    // Comes after the connections, so a box changed while clearing already reaches its handler,
    // and after every widget has been created, since the clearing works on all three groups.
    FormCreate();
}

TFrmDigitarAcervoNascimento::~TFrmDigitarAcervoNascimento() = default;

void TFrmDigitarAcervoNascimento::Registra()
{
    RegistraClasseFormulario<TFrmDigitarAcervoNascimento>(QStringLiteral("TFrmDigitarAcervoNascimento"));
}

// Builds one witness page and leaves its widgets in f. Only 1 means the first witness; any other
// number builds the second, so a third witness would need more than another call.
QWidget* TFrmDigitarAcervoNascimento::MontaTestemunha(TCamposTestemunha& f, int p_Numero)
{
    const bool primeira = p_Numero == 1;
    QWidget* pg = TCamposAcervo::Pagina(PgCntrlTestemunhas, primeira ? "TbSht1Testemunha" : "TbSht2Testemunha",
                                        primeira ? "1ª Testemunha" : "2ª Testemunha");
    // A factory of its own, so the constructor's factory keeps the parent it had before the call.
    TCamposAcervo c(pg, ModeloNascimento());
    // Object and column names are written out in full for both witnesses because the columns
    // follow no single pattern: for the second they are TESTEMUNHA2, RGTESTEMUNHA2 and
    // PROFISSAOTEST2. Each pair must stay in step, or one witness's field would be tied to the
    // other's column.
    f.Nome = c.Nome(primeira ? "QZ_TextEdit_Testemunha1" : "QZ_TextEdit_Testemunha2", " Nome",
                    primeira ? "TESTEMUNHA1" : "TESTEMUNHA2");
    f.Documento = c.Texto(primeira ? "QZ_TextEdit_RGTestemunha1" : "QZ_TextEdit_RGTestemunha2", " Documento",
                          primeira ? "RGTESTEMUNHA1" : "RGTESTEMUNHA2", ecUpperCase);
    // Lower case is set here, as for the parents' professions; the list of suggestions is attached
    // later, in FormCreate.
    f.Profissao = c.Texto(primeira ? "QZ_TextEdit_ProfissaoTestemunha1" : "QZ_TextEdit_ProfissaoTestemunha2",
                          " Profissão", primeira ? "PROFISSAOTEST1" : "PROFISSAOTEST2", ecLowerCase);
    f.OutrosDados = c.Texto(primeira ? "QZ_TextEdit_DadosTestemunha1" : "QZ_TextEdit_DadosTestemunha2",
                            " Outros Dados", primeira ? "DADOSTEST1" : "DADOSTEST2");
    f.Endereco = c.Texto(primeira ? "QZ_TextEdit_EnderecoTestemunha1" : "QZ_TextEdit_EnderecoTestemunha2",
                         " Endereço", primeira ? "ENDERECOTEST1" : "ENDERECOTEST2");
    auto* g = TCamposAcervo::Grade(pg, 3);
    g->setVerticalSpacing(22);
    g->setContentsMargins(9, 22, 9, 9);
    g->addWidget(f.Nome, 0, 0, 1, 2);
    g->addWidget(f.Documento, 0, 2);
    g->addWidget(f.Profissao, 1, 0);
    g->addWidget(f.OutrosDados, 1, 1, 1, 2);
    g->addWidget(f.Endereco, 2, 0, 1, 3);
    g->setRowStretch(3, 1);
    return pg;
}

// Builds the page of one parent and leaves its widgets in f. The two pages share layout and object
// name stems, and p_Pai selects the suffix, the captions, the columns and the list of marital
// statuses.
QWidget* TFrmDigitarAcervoNascimento::MontaPaginaGenitor(TCamposGenitor& f, bool p_Pai)
{
    QWidget* pg = TCamposAcervo::Pagina(PgCntrlCRC, p_Pai ? "TbShtDadosPai" : "TbShtDadosMae",
                                        p_Pai ? "Dados do Pai" : "Dados da Mãe");
    TCamposAcervo c(pg, ModeloNascimento());
    // n("PnlValidadorRG") gives "PnlValidadorRGPai" for the father and "PnlValidadorRGMae" for the
    // mother. It returns a temporary string, so the pointer from c_str() is good only until the
    // end of the statement that uses it; storing it in a variable would leave it dangling.
    auto n = [p_Pai](const char* p_Base) { return std::string(p_Base) + (p_Pai ? "Pai" : "Mae"); };
    // The length is fixed at 25 for both parents, whereas the registered person's RG takes its
    // length from the RG_NUMERO column.
    f.RG = c.RG(n("PnlValidadorRG").c_str(), 25);
    f.CidadeResidencia = c.Pesquisa(n("PnlPesquisaCidadeRes").c_str(), " Cidade res.", TiposConsulta::CIDADES);
    f.Naturalidade = c.Pesquisa(n("PnlPesquisaNaturalidade").c_str(), " Naturalidade", TiposConsulta::CIDADES);
    // The mother's address columns carry no suffix: ENDERECO is hers and ENDERECO_PAI is the
    // father's. Number and district follow the same rule, but the profession does not, with
    // PROFISSAOPAI and PROFISSAOMAE.
    f.Endereco = c.Texto(n("QZ_TextEdit_Endereco").c_str(), " Endereço", p_Pai ? "ENDERECO_PAI" : "ENDERECO");
    f.Endereco->DefineCapitular(capSim);
    f.Numero =
        c.Texto(n("QZ_TextEdit_Numero").c_str(), " Nº", p_Pai ? "NUMEROPREDIO_PAI" : "NUMEROPREDIO", ecUpperCase);
    f.Bairro = c.Texto(n("QZ_TextEdit_Bairro").c_str(), " Bairro", p_Pai ? "BAIRRO_PAI" : "BAIRRO");
    f.Bairro->DefineCapitular(capSim);
    f.Profissao = c.Texto(n("QZ_TextEdit_Profissao").c_str(), " Profissão", p_Pai ? "PROFISSAOPAI" : "PROFISSAOMAE",
                          ecLowerCase);
    f.DataNascimento = c.Data(n("QZ_DateEdit_DataNascimento").c_str(), " Data Nascimento");
    f.Idade = c.Numero(n("QZ_ValidadorNum_Idade").c_str(), p_Pai ? " Idade do Pai" : " Idade da mãe (no parto)", 3);
    // The list of marital statuses depends on the parent, so the father's and the mother's combos
    // must not be assumed to hold the same items.
    f.EstadoCivil =
        c.Combo(n("QZ_ComboSelecao_EstadoCivil").c_str(), " Estado Civil", CamposNascimento::EstadosCivis(p_Pai));
    f.CPF = c.Documento(n("QZ_ValidadorDoc_CPF").c_str(), " CPF", moCPF);
    auto* g = TCamposAcervo::Grade(pg, 4);
    g->setVerticalSpacing(22);
    g->setContentsMargins(9, 22, 9, 9);
    g->addWidget(f.EstadoCivil, 0, 0);
    g->addWidget(f.CPF, 0, 1);
    g->addWidget(f.DataNascimento, 0, 2);
    g->addWidget(f.Idade, 0, 3);
    // The RG panel spans all four columns, as it does on the page of the registered person. Row 1
    // is left without widgets.
    g->addWidget(f.RG, 2, 0, 1, 4);
    g->addWidget(f.Endereco, 3, 0, 1, 2);
    g->addWidget(f.Numero, 3, 2);
    g->addWidget(f.Bairro, 3, 3);
    g->addWidget(f.Profissao, 4, 0, 1, 2);
    g->addWidget(f.CidadeResidencia, 5, 0, 1, 4);
    g->addWidget(f.Naturalidade, 6, 0, 1, 4);
    g->setRowStretch(7, 1);
    return pg;
}

// Makes the record, then the optional list of professions, then clears the form. Only the list may
// fail without consequence, so it alone sits inside the try.
void TFrmDigitarAcervoNascimento::FormCreate()
{
    gvo_Nascimento = std::make_unique<TNascimentoCTR>();
    // Without a file-server folder mapped here the professions are typed without a list.
    try {
        // Folder and file name are joined with nothing between them, so the folder text has to end
        // in its own separator. If obtaining the folder throws, no field gets a list and the form
        // opens all the same.
        const QString lista = TInfoConexao::PastaSistemaLocal() + QStringLiteral("PROFISSOES.TXT");
        // All four profession fields share one list. An exception at one of them leaves the
        // remaining ones without it and also skips the loop below.
        for (TQZ_TextEdit* e : {Pai.Profissao, Mae.Profissao, Testemunha1.Profissao, Testemunha2.Profissao})
            e->DefineArquivoLookUpItems(lista);
        // Automatic completion is turned off for the witnesses only; the parents' fields keep the
        // setting they were created with.
        for (TQZ_TextEdit* e : {Testemunha1.Profissao, Testemunha2.Profissao})
            e->DefineAutoCompletar(acNao);
    } catch (const std::exception&) {
    }
    // Outside the try, so the three groups are cleared whether or not the list was found.
    LimpaIndice();
    LimpaSegundaVia();
    LimpaDadosCRC();
    // Set once the form is empty: what is keyed from here on is a new record, not a change to an
    // existing one.
    go_Operacao = opInclusao;
}
