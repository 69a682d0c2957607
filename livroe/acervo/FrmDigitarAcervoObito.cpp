// The death archive-typing form's widgets and layout.
#include "livroe/acervo/FrmDigitarAcervoObito.h"

#include "core/widgets/RegistroFormularios.h"
#include "death/ObitoCTR.h"
#include "livroe/campos/CamposAcervo.h"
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

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using C = TCamposAcervo;

// Shared by the field builders of every page. They cannot use Obito() here, because gvo_Obito is
// still null while the constructor builds the pages. This separate, constant model stands in for
// it and holds no typed data.
const TObitoCTR& ModeloObito()
{
    // Being a local static, the model is built on the first call and then lives until the program
    // ends, so the returned reference stays valid after a builder is gone and later forms reuse
    // the same object.
    static const TObitoCTR modelo;
    return modelo;
}

// Both lists carry the same codes and differ in gender alone, so a code means the same for father
// and mother. It does not always mean the same for the deceased: code 5 is Desquitado or
// Desquitada here, but União Consensual in QZ_ComboSelecao_EstadoCivil, where Desquitado(a) is 7.
// The lists cannot be swapped for one another.
QStringList EstadoCivilGenitor(bool p_Mae)
{
    return p_Mae ? C::Itens({"0 | Nada Consta", "1 | Solteira", "2 | Casada", "3 | Viúva",
                             "4 | Separada Judicialmente", "5 | Desquitada", "6 | Divorciada", "9 | Ignorado"})
                 : C::Itens({"0 | Nada Consta", "1 | Solteiro", "2 | Casado", "3 | Viúvo",
                             "4 | Separado Judicialmente", "5 | Desquitado", "6 | Divorciado", "9 | Ignorado"});
}

QStringList SimNaoIgnorado() { return C::Itens({"S | Sim", "N | Não", "I | Ignorado"}); }

// The small button beside a list's field that opens its editor.
QPushButton* BotaoLista(C& c, const char* p_Nome, const char* p_Dica)
{
    // The button is made without any action; the constructor connects it once every page exists.
    // The tip comes as plain bytes with accented letters, so it is converted explicitly from
    // UTF-8.
    QPushButton* b = c.Botao(p_Nome, "...");
    b->setToolTip(QString::fromUtf8(p_Dica));
    return b;
}

}  // namespace

// The widget pointers in the header have no initial value, so each is valid only after its Monta
// routine has run. That fixes the order: index, then the tab control, then the pages placed in it,
// and at the end the connections and filters that dereference those widgets. A new page belongs
// after CaixaSegundaVia and before the filter loop.
TFrmDigitarAcervoObito::TFrmDigitarAcervoObito(QWidget* p_Pai)
    : TFrmDigitarAcervo(QStringLiteral("FrmDigitarAcervoObito"), QStringLiteral("DIGITAR ACERVO DE ÓBITO"),
                        QStringLiteral("Óbito"), QStringLiteral("BtnGravar"), p_Pai)
{
    MontaIndice();
    // The call returns the tab control and hands back the box around it through the second
    // argument. The page routines below add to PgCntrlSegundaVia, so this must come before them.
    PgCntrlSegundaVia = CaixaSegundaVia(QStringLiteral("Segunda Via / CRC"), GrpBxSegundaVia);
    MontaDadosPessoais();
    MontaDocumentos();
    MontaObito();
    MontaDeclarante();
    TbShtObservacoes = C::Pagina(PgCntrlSegundaVia, "TbShtObservacoes", "Observações");
    // The builder is a temporary that dies at the end of this statement, while the memo lives on.
    // The widgets do not depend on the lifetime of the builder that made them, which is also why
    // the Monta routines can keep theirs as local variables.
    MemoObs = C(TbShtObservacoes, ModeloObito()).Memo("MemoObs");
    (new QVBoxLayout(TbShtObservacoes))->addWidget(MemoObs);
    MontaOutrosDados();
    // As with CaixaSegundaVia, the last argument is an output: it receives the page, and the
    // return value is the search panel in it. The panel's inner editor is needed by the filter
    // loop below.
    PnlPesquisaLocalidadeRegistro = PaginaLocalidade(PgCntrlSegundaVia, ModeloObito(), TbShtLocalidade);
    // The stretch of 1 gives the box the spare height of the form. GrpBxSegundaVia was filled by
    // CaixaSegundaVia above.
    Corpo()->addWidget(GrpBxSegundaVia, 1);

    // Passing this as the context object makes Qt drop the connection when the form is destroyed,
    // so the lambda cannot run on a dead form.
    connect(BtnManutencaoMedicosCRM, &QPushButton::clicked, this, [this] { BtnManutencaoMedicosCRMClick(); });
    connect(BtnManutEstabelecimento, &QPushButton::clicked, this, [this] { BtnManutEstabelecimentoClick(); });
    // These fields send their events through eventFilter before handling them; a new field that
    // needs the form's handling has to be added here. A filter sees the events of the very object
    // it is installed on, so for search panels and the RG panel the inner editor is listed, not
    // the panel. The list type is spelled out because the pointers are of different classes and a
    // bare braced list would not deduce QWidget*.
    for (QWidget* w : std::initializer_list<QWidget*>{
             QZ_DateEdit_DataObito, QZ_HoraEdit_HoraObito, QZ_HoraEdit_HoraNasc, QZ_TextEdit_NomeMedico,
             QZ_TextEdit_Estabelecimento, QZ_TextEdit_Pai_Nome, QZ_TextEdit_NomeConjuge, QZ_TextEdit_Pai_Profissao,
             PnlPesquisaNatuPai->PesquisaComboEdit, QZ_TextEdit_Mae_Profissao, PnlPesquisaNatuMae->PesquisaComboEdit,
             QZ_ComboSelecao_TipoBeneficio, PnlValidadorRG->TextEditRG(), QZ_ComboSelecao_LocalFalecimento,
             PnlPesquisaFuneraria->PesquisaComboEdit, QZ_TextEdit_NomeDeclarante, QZ_TextEdit_Decl_Endereco,
             Testemunha1.Nome, Testemunha1.Endereco, Testemunha2.Endereco, QZ_ComboSelecao_DeixouBens,
             QZ_ComboSelecao_DeixouFilhos, QZ_ComboSelecao_RacaCor, QZ_ComboSelecao_EraReservista,
             QZ_ComboSelecao_EraEleitor, PnlPesquisaLocalidadeRegistro->PesquisaComboEdit, MmCausaObito, MemoObs})
        w->installEventFilter(this);
    // Runs last, when every widget exists and the filters are in place. Events that it causes in
    // the listed fields therefore already pass through eventFilter.
    FormCreate();
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the full
// TObitoCTR, which the header only declares. Moving it there would stop files that include the
// header alone from compiling.
TFrmDigitarAcervoObito::~TFrmDigitarAcervoObito() = default;

void TFrmDigitarAcervoObito::Registra()
{
    // Ties the class to its name as text. The method is static, so it can run before any form of
    // this class exists.
    RegistraClasseFormulario<TFrmDigitarAcervoObito>(QStringLiteral("TFrmDigitarAcervoObito"));
}

// Fills members of two classes: book, page, side, term and registration date are pointers
// inherited from the base form, the rest belong to this one. GrpBxIndice and BtnValidar also come
// from the base, which must have created them by now. The asterisks are just caption text; no call
// here passes anything else that marks a field as required.
void TFrmDigitarAcervoObito::MontaIndice()
{
    C c(GrpBxIndice, ModeloObito());
    QZ_CheckBox_PessoaDesconhecida = c.Marca("QZ_CheckBox_PessoaDesconhecida", "Pessoa desconhecida");
    QZ_DateEdit_DataObito = c.Data("QZ_DateEdit_DataObito", " Data do Óbito");
    QZ_HoraEdit_HoraObito = c.Hora("QZ_HoraEdit_HoraObito", " Hora Óbito");
    QZ_ValidadorNum_Livro = c.Numero("QZ_ValidadorNum_Livro", " Livro *", 6);
    QZ_ValidadorNum_Folha = c.Numero("QZ_ValidadorNum_Folha", " Folha *", 4);
    QZ_ComboSelecao_FrenteVerso = c.Combo("QZ_ComboSelecao_FrenteVerso", " F/V", C::Itens({"F | Frente", "V | Verso"}));
    QZ_ValidadorNum_Termo = c.Numero("QZ_ValidadorNum_Termo", " Termo *", 8);
    QZ_ComboSelecao_Natimorto = c.Combo("QZ_ComboSelecao_Natimorto", " Natimorto", C::Itens({"N | Não", "S | Sim"}));
    QZ_DateEdit_DataRegistro = c.Data("QZ_DateEdit_DataRegistro", " Data do Registro *");
    QZ_ComboSelecao_Sexo = c.Combo("QZ_ComboSelecao_Sexo", " Sexo", C::Itens({"F | Feminino", "M | Masculino"}));
    // The upper-case string is the field's name in the model given to the builder and is separate
    // from the widget's name. People's names are typed with ecUpperCase, while the professions of
    // parents and witnesses use ecLowerCase. Calls without a case argument, such as the one for
    // the deceased's profession, take the builder's default.
    QZ_TextEdit_Nome = c.Texto("QZ_TextEdit_Nome", " Nome *", "NOME", ecUpperCase);
    QZ_TextEdit_Mae_Nome = c.Texto("QZ_TextEdit_Mae_Nome", " Nome Mãe *", "NOMEMAE", ecUpperCase);
    QZ_TextEdit_Pai_Nome = c.Texto("QZ_TextEdit_Pai_Nome", " Nome Pai", "NOMEPAI", ecUpperCase);
    QGridLayout* g = C::Grade(GrpBxIndice, 6);
    g->addWidget(QZ_ValidadorNum_Livro, 0, 0);
    g->addWidget(QZ_ValidadorNum_Folha, 0, 1);
    g->addWidget(QZ_ComboSelecao_FrenteVerso, 0, 2);
    g->addWidget(QZ_ValidadorNum_Termo, 0, 3);
    g->addWidget(QZ_ComboSelecao_Natimorto, 0, 4);
    // Aligned to the bottom, the button keeps its own height at the foot of the cell instead of
    // stretching to the height of the captioned fields beside it.
    g->addWidget(BtnValidar, 0, 5, Qt::AlignBottom);
    g->addWidget(QZ_DateEdit_DataRegistro, 1, 0);
    g->addWidget(QZ_DateEdit_DataObito, 1, 1);
    g->addWidget(QZ_HoraEdit_HoraObito, 1, 2);
    g->addWidget(QZ_ComboSelecao_Sexo, 1, 3);
    g->addWidget(QZ_CheckBox_PessoaDesconhecida, 1, 4, 1, 2, Qt::AlignBottom);
    g->addWidget(QZ_TextEdit_Nome, 2, 0, 1, 6);
    // The last two numbers are row and column spans. Of the six columns the mother's name takes 0
    // to 2 and the father's 3 to 5, so both get half the width.
    g->addWidget(QZ_TextEdit_Mae_Nome, 3, 0, 1, 3);
    g->addWidget(QZ_TextEdit_Pai_Nome, 3, 3, 1, 3);
}

void TFrmDigitarAcervoObito::MontaDadosPessoais()
{
    QWidget* pg = TbShtDadosPessoais = C::Pagina(PgCntrlSegundaVia, "TbShtDadosPessoais", "Dados Pessoais");
    C c(pg, ModeloObito());
    PnlPesquisaCidadeRes = c.Pesquisa("PnlPesquisaCidadeRes", " Cidade Res.", TiposConsulta::CIDADES);
    PnlPesquisaNaturalidade = c.Pesquisa("PnlPesquisaNaturalidade", " Naturalidade", TiposConsulta::CIDADES);
    PnlPesquisaNacionalidade = c.Pesquisa("PnlPesquisaNacionalidade", " Nacionalidade", TiposConsulta::NACIONALIDADES);
    QZ_DateEdit_DataNascimento = c.Data("QZ_DateEdit_DataNascimento", " Data Nascimento");
    QZ_HoraEdit_HoraNasc = c.Hora("QZ_HoraEdit_HoraNasc", " Hora Nascimento");
    QZ_TextEdit_Profissao = c.Texto("QZ_TextEdit_Profissao", " Profissão", "PROFISSAO");
    // The code before the bar is not the position in the list. There is no code 8, so Ignorado has
    // code 9 but sits at index 8; in the parents' lists the same code sits at index 7. Code that
    // reads or sets this combo must go by the code.
    QZ_ComboSelecao_EstadoCivil = c.Combo(
        "QZ_ComboSelecao_EstadoCivil", " Estado Civil",
        C::Itens({"0 | Nada Consta", "1 | Solteiro(a)", "2 | Casado(a)", "3 | Viúvo(a)",
                  "4 | Separado(a) Judicialmente", "5 | União Consensual", "6 | Divorciado(a)", "7 | Desquitado(a)",
                  "9 | Ignorado"}));
    QZ_TextEdit_Endereco = c.Texto("QZ_TextEdit_Endereco", " Endereço", "ENDERECO");
    QZ_TextEdit_NumPredio = c.Texto("QZ_TextEdit_NumPredio", " Nº", "NUMEROPREDIO", ecUpperCase);
    QZ_TextEdit_Complemento = c.Texto("QZ_TextEdit_Complemento", " Compl.", "COMPLEMENTO");
    QZ_TextEdit_Bairro = c.Texto("QZ_TextEdit_Bairro", " Bairro", "BAIRRO");
    QZ_TextEdit_NomeConjuge = c.Texto("QZ_TextEdit_NomeConjuge", " Cônjuge", "CONJUGE", ecUpperCase);
    // Must exist before the two MontaGenitor calls, which add their pages to it. It is created
    // directly and not through the builder, so its object name is set by hand.
    PgCntrlPais = new QTabWidget(pg);
    PgCntrlPais->setObjectName(QStringLiteral("PgCntrlPais"));
    MontaGenitor(true);
    MontaGenitor(false);

    QGridLayout* g = C::Grade(pg, 4);
    g->addWidget(QZ_DateEdit_DataNascimento, 0, 0);
    g->addWidget(QZ_HoraEdit_HoraNasc, 0, 1);
    g->addWidget(QZ_TextEdit_Profissao, 0, 2);
    g->addWidget(QZ_ComboSelecao_EstadoCivil, 0, 3);
    g->addWidget(QZ_TextEdit_Endereco, 1, 0, 1, 2);
    g->addWidget(QZ_TextEdit_NumPredio, 1, 2);
    g->addWidget(QZ_TextEdit_Complemento, 1, 3);
    g->addWidget(QZ_TextEdit_Bairro, 2, 0, 1, 2);
    g->addWidget(QZ_TextEdit_NomeConjuge, 2, 2, 1, 2);
    g->addWidget(PnlPesquisaCidadeRes, 3, 0, 1, 4);
    g->addWidget(PnlPesquisaNaturalidade, 4, 0, 1, 4);
    g->addWidget(PnlPesquisaNacionalidade, 5, 0, 1, 4);
    g->addWidget(PgCntrlPais, 6, 0, 1, 4);
    // Row 6 holds the parents' tabs, so they take the spare height and the rows above keep theirs.
    g->setRowStretch(6, 1);
}

// Called once with true and once with false, after PgCntrlPais is created. The flag picks the
// page, the member that keeps it and the set of fields; each call leaves the other parent's
// pointers untouched, so both calls are needed before the filter loop uses them.
void TFrmDigitarAcervoObito::MontaGenitor(bool p_Pai)
{
    QWidget* pg = C::Pagina(PgCntrlPais, p_Pai ? "TbShtPai" : "TbShtMae", p_Pai ? "Dados do Pai" : "Dados da Mãe");
    (p_Pai ? TbShtPai : TbShtMae) = pg;
    C c(pg, ModeloObito());
    QGridLayout* g = C::Grade(pg, 4);
    if (p_Pai) {
        QZ_TextEdit_Pai_Profissao = c.Texto("QZ_TextEdit_Pai_Profissao", " Profissão", "PROFISSAOPAI", ecLowerCase);
        // The argument is false because EstadoCivilGenitor asks whether it is the mother, the
        // reverse of this method's own flag.
        QZ_ComboSelecao_EstadoCivPai = c.Combo("QZ_ComboSelecao_EstadoCivPai", " Estado Civil", EstadoCivilGenitor(false));
        PnlPesquisaCidadeResPai = c.Pesquisa("PnlPesquisaCidadeResPai", " Cidade Res.", TiposConsulta::CIDADES);
        PnlPesquisaNatuPai = c.Pesquisa("PnlPesquisaNatuPai", " Naturalidade", TiposConsulta::CIDADES);
        g->addWidget(QZ_TextEdit_Pai_Profissao, 0, 0, 1, 2);
        g->addWidget(QZ_ComboSelecao_EstadoCivPai, 0, 2);
        g->addWidget(PnlPesquisaCidadeResPai, 1, 0, 1, 4);
        g->addWidget(PnlPesquisaNatuPai, 2, 0, 1, 4);
    } else {
        QZ_TextEdit_Mae_Profissao = c.Texto("QZ_TextEdit_Mae_Profissao", " Profissão", "PROFISSAOMAE", ecLowerCase);
        QZ_ComboSelecao_EstadoCivMae = c.Combo("QZ_ComboSelecao_EstadoCivMae", " Estado Civil", EstadoCivilGenitor(true));
        // The age exists for the mother alone and takes column 3 of the first row, which stays
        // empty on the father's page.
        QZ_ValidadorNum_IdadeMae = c.Numero("QZ_ValidadorNum_IdadeMae", " Idade", 3);
        PnlPesquisaCidadeResMae = c.Pesquisa("PnlPesquisaCidadeResMae", " Cidade Res.", TiposConsulta::CIDADES);
        PnlPesquisaNatuMae = c.Pesquisa("PnlPesquisaNatuMae", " Naturalidade", TiposConsulta::CIDADES);
        g->addWidget(QZ_TextEdit_Mae_Profissao, 0, 0, 1, 2);
        g->addWidget(QZ_ComboSelecao_EstadoCivMae, 0, 2);
        g->addWidget(QZ_ValidadorNum_IdadeMae, 0, 3);
        g->addWidget(PnlPesquisaCidadeResMae, 1, 0, 1, 4);
        g->addWidget(PnlPesquisaNatuMae, 2, 0, 1, 4);
    }
    // Row 3 is empty on both pages. Giving it the stretch pushes the fields to the top instead of
    // spreading them over the height of the tab.
    g->setRowStretch(3, 1);
}

void TFrmDigitarAcervoObito::MontaDocumentos()
{
    QWidget* pg = TbShtDocumentos = C::Pagina(PgCntrlSegundaVia, "TbShtDocumentos", "Documentos");
    C c(pg, ModeloObito());
    QZ_ComboSelecao_TipoBeneficio =
        c.Combo("QZ_ComboSelecao_TipoBeneficio", " Tipo Benefício",
                C::Itens({"A | Aposentado", "B | Beneficiário", "P | Pensionista", "N | Nenhum"}));
    // The three benefit numbers share one caption and one document kind, so the object name and
    // the member are what tells them apart.
    QZ_ValidadorDoc_NB_INSS = c.Documento("QZ_ValidadorDoc_NB_INSS", " NB INSS", moNB);
    QZ_ValidadorDoc_NB_INSS2 = c.Documento("QZ_ValidadorDoc_NB_INSS2", " NB INSS", moNB);
    QZ_ValidadorDoc_NB_INSS3 = c.Documento("QZ_ValidadorDoc_NB_INSS3", " NB INSS", moNB);
    QZ_ValidadorDoc_PISPASEP = c.Documento("QZ_ValidadorDoc_PISPASEP", " NIS/PIS PASEP", moNIT);
    QZ_ValidadorDoc_CPF = c.Documento("QZ_ValidadorDoc_CPF", " CPF", moCPF);
    QZ_ValidadorDoc_TitEleitor = c.Documento("QZ_ValidadorDoc_TitEleitor", " Título Eleitor", moTitEleitor);
    QZ_ComboSelecao_CertIdent = c.Combo("QZ_ComboSelecao_CertIdent", " Certidão Identificação",
                                        C::Itens({"N | Nascimento", "C | Casamento", "O | Óbito", "I | Nenhuma"}));
    GrpBxDadosCertidao = new QGroupBox(QStringLiteral("Dados da Certidão"), pg);
    GrpBxDadosCertidao->setObjectName(QStringLiteral("GrpBxDadosCertidao"));
    // A second builder, bound to the group box, makes the certificate fields children of the box
    // and not of the page. The fields after the box go back to c; mixing the two up would give a
    // field the wrong parent until a layout moves it.
    C d(GrpBxDadosCertidao, ModeloObito());
    // In these masks > turns letters into capitals, L stands for a letter and 0 for a digit. A
    // book typed as b0012 thus shows as B-0012, and a page takes three digits followed by two
    // letters, as in 012AB.
    QZ_MaskEdit_LivroCertidao = d.Mascara("QZ_MaskEdit_LivroCertidao", " Livro", ">L-0000;1;_");
    QZ_MaskEdit_FolhaCertidao = d.Mascara("QZ_MaskEdit_FolhaCertidao", " Folha", ">000LL;1;_");
    QZ_MaskEdit_TermoCertidao = d.Mascara("QZ_MaskEdit_TermoCertidao", " Termo", "0000000;1;_");
    PnlPesquisaCartorioCertidao = d.Pesquisa("PnlPesquisaCartorioCertidao", " Cartório", TiposConsulta::CARTORIOS);
    QZ_DateEdit_DataCasamento = d.Data("QZ_DateEdit_DataCasamento", " Data Casamento");
    QGridLayout* gc = C::Grade(GrpBxDadosCertidao, 4);
    gc->addWidget(QZ_MaskEdit_LivroCertidao, 0, 0);
    gc->addWidget(QZ_MaskEdit_FolhaCertidao, 0, 1);
    gc->addWidget(QZ_MaskEdit_TermoCertidao, 0, 2);
    gc->addWidget(QZ_DateEdit_DataCasamento, 0, 3);
    gc->addWidget(PnlPesquisaCartorioCertidao, 1, 0, 1, 4);
    QZ_TextEdit_CTPS = c.Texto("QZ_TextEdit_CTPS", " CTPS", "CTPS_NUMERO");
    QZ_TextEdit_CTPS_Serie = c.Texto("QZ_TextEdit_CTPS_Serie", " Série", "CTPS_SERIE", ecUpperCase);
    QStringList estados = ValoresUF();
    // Replaces the first entry of the state list with a blank code and a blank text, so the work
    // card's state can be left empty. The list is this method's own variable, so the change does
    // not touch what other callers get from ValoresUF. It must hold at least one entry, since
    // indexing an empty list is invalid.
    estados[0] = QStringLiteral(" | ");
    QZ_ComboSelecao_CTPS_UF = c.Combo("QZ_ComboSelecao_CTPS_UF", " UF", estados);
    QZ_DateEdit_EmissaoCTPS = c.Data("QZ_DateEdit_EmissaoCTPS", " Emissão");
    PnlValidadorRG = c.RG("PnlValidadorRG", 14);

    QGridLayout* g = C::Grade(pg, 4);
    g->addWidget(QZ_ComboSelecao_TipoBeneficio, 0, 0);
    g->addWidget(QZ_ValidadorDoc_NB_INSS, 0, 1);
    g->addWidget(QZ_ValidadorDoc_NB_INSS2, 0, 2);
    g->addWidget(QZ_ValidadorDoc_NB_INSS3, 0, 3);
    g->addWidget(QZ_ValidadorDoc_PISPASEP, 1, 0);
    g->addWidget(QZ_ValidadorDoc_CPF, 1, 1);
    g->addWidget(QZ_ValidadorDoc_TitEleitor, 1, 2);
    g->addWidget(QZ_ComboSelecao_CertIdent, 2, 0);
    g->addWidget(GrpBxDadosCertidao, 3, 0, 1, 4);
    g->addWidget(QZ_TextEdit_CTPS, 4, 0);
    g->addWidget(QZ_TextEdit_CTPS_Serie, 4, 1);
    g->addWidget(QZ_ComboSelecao_CTPS_UF, 4, 2);
    g->addWidget(QZ_DateEdit_EmissaoCTPS, 4, 3);
    g->addWidget(PnlValidadorRG, 5, 0, 1, 4);
    // Row 6 is one past the last field and takes the spare height. If a row is added below the RG
    // panel, this index has to move with it.
    g->setRowStretch(6, 1);
}

void TFrmDigitarAcervoObito::MontaObito()
{
    QWidget* pg = TbShtObito = C::Pagina(PgCntrlSegundaVia, "TbShtObito", "Óbito");
    C c(pg, ModeloObito());
    MmCausaObito = c.Memo("MmCausaObito");
    // The memo is made without a caption, unlike the other fields, so a separate label goes in the
    // row above it.
    auto* lblCausa = new QLabel(QStringLiteral("<<< CAUSA DO ÓBITO >>>"), pg);
    // The final Sim goes with the asterisk in the caption, here and for the cemetery; the funeral
    // home has neither. Keep the two in step, so the caption does not contradict the panel.
    PnlPesquisaCidadeObito = c.Pesquisa("PnlPesquisaCidadeObito", " Cidade do Óbito *", TiposConsulta::CIDADES, Sim);
    PnlPesquisaCemiterio = c.Pesquisa("PnlPesquisaCemiterio", " Cemitério *", TiposConsulta::CEMITERIOS, Sim);
    PnlPesquisaFuneraria = c.Pesquisa("PnlPesquisaFuneraria", " Funerária", TiposConsulta::FUNERARIAS);
    QZ_TextEdit_IdadeFalecido = c.Texto("QZ_TextEdit_IdadeFalecido", " Idade", "IDADE");
    QZ_ComboSelecao_UnidadeVida =
        c.Combo("QZ_ComboSelecao_UnidadeVida", " Unidade de Vida",
                C::Itens({"A | Ano(s)", "D | Dia(s)", "H | Hora(s)", "M | Mes(es)", "I | Minuto(s)"}));
    // The ranges follow one another without gap or overlap: 36 weeks falls under code 4, 37 under
    // 5 and 42 under 6. After 6 the codes jump to 9.
    QZ_ComboSelecao_DurGestacao = c.Combo(
        "QZ_ComboSelecao_DurGestacao", " Duração da Gestação",
        C::Itens({"1 | Menos de 22 semanas", "2 | De 22 a 27 semanas", "3 | De 28 a 31 semanas",
                  "4 | De 32 a 36 semanas", "5 | De 37 a 41 semanas", "6 | 42 e mais semanas", "9 | Ignorado"}));
    QZ_ValidadorDoc_DeclaracaoObito =
        c.Documento("QZ_ValidadorDoc_DeclaracaoObito", " Nº Declaração de Óbito", moDeclObito);
    QZ_ComboSelecao_NaturezaObito =
        c.Combo("QZ_ComboSelecao_NaturezaObito", " Natureza do Óbito", C::Itens({"1 | Natural", "2 | Violenta"}));
    QZ_TextEdit_NomeMedico = c.Texto("QZ_TextEdit_NomeMedico", " Médico(a)", "NOMEMEDICO", ecUpperCase);
    QZ_TextEdit_CRMMedico = c.Texto("QZ_TextEdit_CRMMedico", " CRM", "CRMMEDICO", ecUpperCase);
    BtnManutencaoMedicosCRM = BotaoLista(c, "BtnManutencaoMedicosCRM", "Manutenção Cadastro de Médicos");
    QZ_ComboSelecao_LocalFalecimento = c.Combo(
        "QZ_ComboSelecao_LocalFalecimento", " Local Falecimento",
        C::Itens({"1 | Hospital", "2 | Sem Internação", "3 | Domicílio", "4 | Via Pública", "5 | Outros",
                  "9 | Ignorado"}));
    QZ_TextEdit_Estabelecimento =
        c.Texto("QZ_TextEdit_Estabelecimento", " Estabelecimento", "ESTABELECIMENTO_OBITO", ecUpperCase);
    BtnManutEstabelecimento = BotaoLista(c, "BtnManutEstabelecimento", "Manutenção Cadastro de Estabelecimentos");
    // The model's field name cannot be worked out from the widget's: the street of the death goes
    // by LOCALOBITO, while the kind of place is the separate combo
    // QZ_ComboSelecao_LocalFalecimento.
    QZ_TextEdit_EnderecoObito = c.Texto("QZ_TextEdit_EnderecoObito", " Endereço Óbito", "LOCALOBITO");
    QZ_TextEdit_NumPredioObito = c.Texto("QZ_TextEdit_NumPredioObito", " Nº", "NUMPREDIOOBITO");
    QZ_TextEdit_ComplEndObito = c.Texto("QZ_TextEdit_ComplEndObito", " Complemento", "COMPLLOCAL_OBITO", ecUpperCase);
    QZ_TextEdit_BairroObito = c.Texto("QZ_TextEdit_BairroObito", " Bairro Óbito", "BAIRROOBITO");

    QGridLayout* g = C::Grade(pg, 6);
    g->addWidget(lblCausa, 0, 0, 1, 6);
    g->addWidget(MmCausaObito, 1, 0, 1, 6);
    g->addWidget(PnlPesquisaCidadeObito, 2, 0, 1, 6);
    g->addWidget(PnlPesquisaCemiterio, 3, 0, 1, 6);
    g->addWidget(PnlPesquisaFuneraria, 4, 0, 1, 6);
    g->addWidget(QZ_TextEdit_IdadeFalecido, 5, 0);
    g->addWidget(QZ_ComboSelecao_UnidadeVida, 5, 1);
    g->addWidget(QZ_ComboSelecao_DurGestacao, 5, 2, 1, 2);
    g->addWidget(QZ_ValidadorDoc_DeclaracaoObito, 5, 4, 1, 2);
    g->addWidget(QZ_TextEdit_NomeMedico, 6, 0, 1, 4);
    // Aligned left as well as bottom, the button keeps its small size beside the name; without the
    // left alignment it would fill the width of the column.
    g->addWidget(BtnManutencaoMedicosCRM, 6, 4, Qt::AlignLeft | Qt::AlignBottom);
    g->addWidget(QZ_TextEdit_CRMMedico, 6, 5);
    g->addWidget(QZ_ComboSelecao_LocalFalecimento, 7, 0, 1, 2);
    g->addWidget(QZ_TextEdit_Estabelecimento, 7, 2, 1, 3);
    g->addWidget(BtnManutEstabelecimento, 7, 5, Qt::AlignLeft | Qt::AlignBottom);
    g->addWidget(QZ_TextEdit_EnderecoObito, 8, 0, 1, 3);
    g->addWidget(QZ_TextEdit_NumPredioObito, 8, 3);
    g->addWidget(QZ_TextEdit_ComplEndObito, 8, 4, 1, 2);
    g->addWidget(QZ_TextEdit_BairroObito, 9, 0, 1, 3);
    // Beside the district: the row of the age has no room for it at the main window's smallest width.
    g->addWidget(QZ_ComboSelecao_NaturezaObito, 9, 3, 1, 2);
    g->setRowStretch(10, 1);
}

void TFrmDigitarAcervoObito::MontaDeclarante()
{
    QWidget* pg = TbShtDeclarante = C::Pagina(PgCntrlSegundaVia, "TbShtDeclarante", "Declarante/Testemunha");
    C c(pg, ModeloObito());
    QZ_TextEdit_NomeDeclarante = c.Texto("QZ_TextEdit_NomeDeclarante", " Nome do declarante", "DECLARANTE", ecUpperCase);
    QZ_TextEdit_Decl_Qualificacao =
        c.Texto("QZ_TextEdit_Decl_Qualificacao", " Qualificação declarante", "QUALIFICACAODECLARANTE");
    QZ_TextEdit_Decl_Endereco = c.Texto("QZ_TextEdit_Decl_Endereco", " End./Bairro/Cidade/UF", "ENDERECODECLARANTE");
    PnlValidadorRGDeclarante = c.RG("PnlValidadorRGDeclarante", 14);
    QZ_DateEdit_Decl_ExpRG = c.Data("QZ_DateEdit_Decl_ExpRG", " Expedição RG");
    QZ_ValidadorDoc_CPF_Declarante = c.Documento("QZ_ValidadorDoc_CPF_Declarante", " CPF", moCPF);
    // Created before the MontaTestemunha calls, which add one page each to it.
    PgCntrlTestemunhas = new QTabWidget(pg);
    PgCntrlTestemunhas->setObjectName(QStringLiteral("PgCntrlTestemunhas"));
    // The structure and the flag must name the same witness. With Testemunha2 and true, the second
    // structure would get widgets bearing the first witness's object and field names, and
    // TbShtTestemunha1 would be overwritten.
    MontaTestemunha(Testemunha1, true);
    MontaTestemunha(Testemunha2, false);
    QGridLayout* g = C::Grade(pg, 4);
    g->addWidget(QZ_TextEdit_NomeDeclarante, 0, 0, 1, 4);
    g->addWidget(QZ_TextEdit_Decl_Qualificacao, 1, 0, 1, 4);
    g->addWidget(QZ_TextEdit_Decl_Endereco, 2, 0, 1, 4);
    g->addWidget(PnlValidadorRGDeclarante, 3, 0, 1, 2);
    g->addWidget(QZ_DateEdit_Decl_ExpRG, 3, 2);
    g->addWidget(QZ_ValidadorDoc_CPF_Declarante, 3, 3);
    g->addWidget(PgCntrlTestemunhas, 4, 0, 1, 4);
    g->setRowStretch(4, 1);
}

// One layout serves both witnesses. The structure, passed by reference, receives the five new
// fields; the flag picks the page, the object names and the model's field names. The constructor
// reads both structures in its filter loop, so both must be filled by then.
void TFrmDigitarAcervoObito::MontaTestemunha(TCamposTestemunha& p_Campos, bool p_Primeira)
{
    QWidget* pg = C::Pagina(PgCntrlTestemunhas, p_Primeira ? "TbShtTestemunha1" : "TbShtTestemunha2",
                            p_Primeira ? "1ª Testemunha" : "2ª Testemunha");
    (p_Primeira ? TbShtTestemunha1 : TbShtTestemunha2) = pg;
    C c(pg, ModeloObito());
    p_Campos.Nome = c.Texto(p_Primeira ? "QZ_TextEdit_Testemunha1" : "QZ_TextEdit_Testemunha2", " Nome",
                            p_Primeira ? "TESTEMUNHA1" : "TESTEMUNHA2", ecUpperCase);
    p_Campos.RG_CPF = c.Texto(p_Primeira ? "QZ_TextEdit_RGTestemunha1" : "QZ_TextEdit_RGTestemunha2", " RG/CPF",
                              p_Primeira ? "RGTESTEMUNHA1" : "RGTESTEMUNHA2", ecUpperCase);
    p_Campos.Profissao = c.Texto(p_Primeira ? "QZ_TextEdit_ProfTestemunha1" : "QZ_TextEdit_ProfTestemunha2",
                                 " Profissão", p_Primeira ? "PROFISSAOTEST1" : "PROFISSAOTEST2", ecLowerCase);
    p_Campos.OutrosDados = c.Texto(p_Primeira ? "QZ_TextEdit_DadosTestemunha1" : "QZ_TextEdit_DadosTestemunha2",
                                   " Outros dados", p_Primeira ? "DADOSTEST1" : "DADOSTEST2");
    p_Campos.Endereco = c.Texto(p_Primeira ? "QZ_TextEdit_EndTestemunha1" : "QZ_TextEdit_EndTestemunha2",
                                " Endereço", p_Primeira ? "ENDERECOTEST1" : "ENDERECOTEST2");
    QGridLayout* g = C::Grade(pg, 3);
    g->addWidget(p_Campos.Nome, 0, 0, 1, 2);
    g->addWidget(p_Campos.RG_CPF, 0, 2);
    g->addWidget(p_Campos.Profissao, 1, 0);
    g->addWidget(p_Campos.OutrosDados, 1, 1, 1, 2);
    g->addWidget(p_Campos.Endereco, 2, 0, 1, 3);
    g->setRowStretch(3, 1);
}

void TFrmDigitarAcervoObito::MontaOutrosDados()
{
    QWidget* pg = TbShtOutrosDados = C::Pagina(PgCntrlSegundaVia, "TbShtOutrosDados", "Outros Dados");
    C c(pg, ModeloObito());
    QZ_ComboSelecao_DeixouBens = c.Combo("QZ_ComboSelecao_DeixouBens", " Deixou Bens", SimNaoIgnorado());
    QZ_ComboSelecao_DeixouTestamento =
        c.Combo("QZ_ComboSelecao_DeixouTestamento", " Deixou Testamento", SimNaoIgnorado());
    QZ_ComboSelecao_DeixouFilhos = c.Combo("QZ_ComboSelecao_DeixouFilhos", " Deixou Filhos", SimNaoIgnorado());
    // Numeric codes with 9 for Ignorado, unlike the yes and no combos around it, which use the
    // letter I. A test for the unknown answer on this page has to tell the two apart.
    QZ_ComboSelecao_RacaCor = c.Combo(
        "QZ_ComboSelecao_RacaCor", " Raça / Cor",
        C::Itens({"1 | Branca", "2 | Preta", "3 | Amarela", "4 | Parda", "5 | Indígena ", "9 | Ignorado"}));
    QZ_ComboSelecao_EraReservista = c.Combo("QZ_ComboSelecao_EraReservista", " Reservista", SimNaoIgnorado());
    QZ_ComboSelecao_EraEleitor = c.Combo("QZ_ComboSelecao_EraEleitor", " Era Eleitor", SimNaoIgnorado());
    PnlPesquisaCidEleitor = c.Pesquisa("PnlPesquisaCidEleitor", " Cidade onde era eleitor", TiposConsulta::CIDADES);
    MmFilhos = c.Memo("MmFilhos");
    // MmFilhos has no caption of its own, so this label is placed in row 3 just above it.
    auto* lblFilhos = new QLabel(QStringLiteral("Filhos"), pg);
    QGridLayout* g = C::Grade(pg, 3);
    g->addWidget(QZ_ComboSelecao_DeixouBens, 0, 0);
    g->addWidget(QZ_ComboSelecao_DeixouTestamento, 0, 1);
    g->addWidget(QZ_ComboSelecao_DeixouFilhos, 0, 2);
    g->addWidget(QZ_ComboSelecao_RacaCor, 1, 0);
    g->addWidget(QZ_ComboSelecao_EraReservista, 1, 1);
    g->addWidget(QZ_ComboSelecao_EraEleitor, 1, 2);
    g->addWidget(PnlPesquisaCidEleitor, 2, 0, 1, 3);
    g->addWidget(lblFilhos, 3, 0, 1, 3);
    g->addWidget(MmFilhos, 4, 0, 1, 3);
    // The stretch goes to the memo's own row, so the list of children grows with the window while
    // the combos above stay compact.
    g->setRowStretch(4, 1);
}
