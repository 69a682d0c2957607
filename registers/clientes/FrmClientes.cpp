// The person register's widgets, their layout and the hooks they are wired to.
#include "registers/clientes/FrmClientes.h"

#include "core/data/DMServer.h"
#include "core/data/ModeloDataSetMemoria.h"
#include "core/state/InfoConexao.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "registers/pessoas/ClienteCTR.h"
#include "shell/controls/ComboDinamico.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "shell/validadores/ValidadorRG.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The same key serves the first load in FormCreate and the combo's reload hook, so both ask for
// the same list.
constexpr int COMBO_FUNCOES = 2;

// One hook is shared by all instances of the form. Being a function-local static, it is built on
// the first call, so it can be installed before any form exists. It is returned by reference
// because DefineMostraDadosCache assigns through it.
TFrmClientes::TMostraDadosCache& MostraDadosCache()
{
    static TFrmClientes::TMostraDadosCache mostra;
    return mostra;
}

// Returns the pointer it was given with its type unchanged, so a widget can be created, named and
// stored in one expression. The name is read as Latin-1, so keep it to plain ASCII.
template <class T>
T* Nomeia(T* p_Controle, const char* p_Nome)
{
    p_Controle->setObjectName(QString::fromLatin1(p_Nome));
    return p_Controle;
}

// The base builder for the text fields. Casing is upper case unless the caller says otherwise:
// names and documents rely on that default, while numbers, notes and e-mails pass their own.
TQZ_TextEdit* Texto(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, int p_Tamanho,
                    TCharCase p_Caixa = ecUpperCase)
{
    auto* e = Nomeia(new TQZ_TextEdit(p_Pai), p_Nome);
    e->DefineCharCase(p_Caixa);
    // A size of zero or less sets no limit and leaves the control's own maximum in force.
    if (p_Tamanho > 0)
        e->setMaxLength(p_Tamanho);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

// Street, complement and district take proper-name casing as typed.
TQZ_TextEdit* TextoNomeProprio(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, int p_Tamanho)
{
    // ecNormal replaces the upper-case default of Texto, so that forced capitals do not compete
    // with the proper-name casing set next.
    auto* e = Texto(p_Pai, p_Nome, p_Legenda, p_Tamanho, ecNormal);
    e->DefineCapitular(capSim);
    return e;
}

TQZ_DateEdit* Data(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda)
{
    auto* e = Nomeia(new TQZ_DateEdit(p_Pai), p_Nome);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

// Mode and mask are set separately and must describe the same document. The CPF mask has 3+3+3+2 =
// 11 digit places and the CNPJ mask 2+3+3+4+2 = 14. A caller that changes one has to check the
// other.
TQZ_ValidadorDoc* Documento(QWidget* p_Pai, const char* p_Nome, TMode p_Modo, const QString& p_Mascara,
                            const QString& p_Legenda)
{
    auto* e = Nomeia(new TQZ_ValidadorDoc(p_Pai), p_Nome);
    e->DefineDOC_Mode(p_Modo);
    e->DefineEditMask(p_Mascara);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

// The fixed lists written in this file put a short code before the bar and the caption after it,
// as in "F | Feminino". Keep that shape when adding an entry.
TQZ_ComboSelecao* Combo(QWidget* p_Pai, const char* p_Nome, const QStringList& p_Valores, const QString& p_Legenda)
{
    auto* c = Nomeia(new TQZ_ComboSelecao(p_Pai), p_Nome);
    c->DefineValues(p_Valores);
    c->QZ_Label()->setText(p_Legenda);
    return c;
}

// An area code is two digits and has a control of its own, apart from the nine-digit phone number
// beside it.
TQZ_MaskEdit* DDD(QWidget* p_Pai, const char* p_Nome)
{
    auto* e = Nomeia(new TQZ_MaskEdit(p_Pai), p_Nome);
    e->DefineEditMask(QStringLiteral("99;0; "));
    return e;
}

// Only builds and captions the panel. What it searches for is set later, in FormCreate, through
// ConfiguraConsultaF7.
TPnlPesquisa* Pesquisa(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda)
{
    auto* p = Nomeia(new TPnlPesquisa(p_Pai), p_Nome);
    p->DefineCaption(p_Legenda);
    return p;
}

// Each button made here shows the same three dots, so the tooltip is what tells the user what it
// does.
QToolButton* Botao(QWidget* p_Pai, const char* p_Nome, const QString& p_Dica)
{
    auto* b = Nomeia(new QToolButton(p_Pai), p_Nome);
    b->setToolTip(p_Dica);
    b->setText(QStringLiteral("..."));
    return b;
}

QGroupBox* Grupo(QWidget* p_Pai, const char* p_Nome, const QString& p_Titulo)
{
    return Nomeia(new QGroupBox(p_Titulo, p_Pai), p_Nome);
}

// Both address pages: postal code and its neighbour, street and number,
// complement and district, city, two phones with their area codes, e-mail.
void DispoeEndereco(QWidget& p_Pagina, std::initializer_list<QWidget*> p_Campos)
{
    struct TPosicao {
        int linha, coluna, colunas;
    };
    // One entry per field, matched by order alone: row, column, columns spanned. The seventh, {3,
    // 0, 3}, puts the city on row 3 across all three columns. There are twelve entries and the
    // loop below does not check the bound, so a caller must not pass more than twelve widgets.
    // Both address pages pass exactly twelve.
    static const TPosicao posicoes[] = {{0, 0, 1}, {0, 2, 1}, {1, 0, 2}, {1, 2, 1}, {2, 0, 1}, {2, 1, 2},
                                        {3, 0, 3}, {4, 0, 1}, {4, 1, 1}, {5, 0, 1}, {5, 1, 1}, {6, 0, 3}};
    // Passing the page to the constructor installs the layout on it, so the page owns the layout.
    auto* g = new QGridLayout(&p_Pagina);
    const TPosicao* pos = posicoes;
    for (QWidget* w : p_Campos) {
        g->addWidget(w, pos->linha, pos->coluna, 1, pos->colunas);
        ++pos;
    }
}

// The model of the representatives grid: three columns with their captions.
class TModeloRepresentantes : public TModeloDataSetMemoria {
public:
    using TModeloDataSetMemoria::TModeloDataSetMemoria;
    // Answers only for the display text of columns 0 to 2. Other roles, the vertical header and
    // any further section go to the base class. The captions are decoded as UTF-8 because "Função"
    // has accented letters.
    QVariant headerData(int p_Secao, Qt::Orientation p_Orientacao, int p_Papel) const override
    {
        static const char* const titulos[] = {"Nome", "Função", "Procurador"};
        if (p_Orientacao == Qt::Horizontal && p_Papel == Qt::DisplayRole && p_Secao >= 0 && p_Secao < 3)
            return QString::fromUtf8(titulos[p_Secao]);
        return TModeloDataSetMemoria::headerData(p_Secao, p_Orientacao, p_Papel);
    }
    // Caps the visible columns at three, so the two code fields that the constructor declares last
    // stay in the dataset without showing in the grid. Using the minimum keeps a smaller count
    // from the base, such as 0, as it is.
    int columnCount(const QModelIndex& p_Pai) const override
    {
        return std::min(3, TModeloDataSetMemoria::columnCount(p_Pai));
    }
};

}  // namespace

// Replaces the hook for every instance at once. Installing an empty one removes it, and
// MostraCache then goes straight to the panel's own lookup.
void TFrmClientes::DefineMostraDadosCache(TMostraDadosCache p_Mostra) { MostraDadosCache() = std::move(p_Mostra); }
// True only while a callable is held, which is the same test MostraCache makes before calling it.
bool TFrmClientes::MostraDadosCacheInstalado() { return bool(MostraDadosCache()); }

// Builds in a fixed order: the widgets and tab pages, then the layouts, the grid's dataset and
// model, and last the signals and event filters. The later steps dereference widgets created by
// the earlier ones, and wiring last keeps the handlers from running during the setup. The business
// object does not exist yet; FormCreate makes it, so nothing here may call Cliente().
TFrmClientes::TFrmClientes(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmClientes"));
    setWindowTitle(QStringLiteral("Clientes"));
    // The fields are parented to the scroll area's content widget, not to the scroll area itself,
    // so they move when it scrolls. The base constructor must already have set that widget.
    QWidget* fundo = ScrlBxFundoTela->widget();
    // Fetched once and used for both state combos, the one for the CNH and the one for the OAB.
    const QStringList uf = ValoresUF();

    RdGrpTipoCliente = Nomeia(new TGrupoOpcoes(QStringLiteral("Tipo "),
                                               {QStringLiteral("F | Pessoa Física"), QStringLiteral("J | Pessoa Jurídica")},
                                               fundo),
                              "RdGrpTipoCliente");
    QZ_TextEdit_Nome = Texto(fundo, "QZ_TextEdit_Nome", QStringLiteral(" Nome             * "), 60);
    QZ_ValidadorDoc_CPF =
        Documento(fundo, "QZ_ValidadorDoc_CPF", moCPF, QStringLiteral("999\\.999\\.999\\-99;0; "), QStringLiteral(" CPF"));
    BtnConsultaCPF = Botao(fundo, "BtnConsultaCPF", QStringLiteral("Consultar CPF na Receita Federal"));
    QZ_ValidadorDoc_CNPJ = Documento(fundo, "QZ_ValidadorDoc_CNPJ", moCNPJ,
                                     QStringLiteral("99\\.999\\.999\\/9999\\-99;0; "), QStringLiteral(" CNPJ"));
    BtnConsultaCNPJ = Botao(fundo, "BtnConsultaCNPJ", QStringLiteral("Consultar CNPJ na Receita Federal"));
    CopiarPessoasCliente = Nomeia(new TCopiarPessoas(fundo), "CopiarPessoasCliente");
    CopiarPessoasCliente->setToolTip(QStringLiteral("Copiar dados de pessoas"));

    GrpBxPessoaFisica = Grupo(fundo, "GrpBxPessoaFisica", QStringLiteral("Dados Pessoa Física"));
    PnlPesquisaNaturalidade = Pesquisa(GrpBxPessoaFisica, "PnlPesquisaNaturalidade", QStringLiteral(" Naturalidade"));
    PnlPesquisaNacionalidade = Pesquisa(GrpBxPessoaFisica, "PnlPesquisaNacionalidade", QStringLiteral(" Nacionalidade"));
    QZ_ComboSelecao_Sexo = Combo(GrpBxPessoaFisica, "QZ_ComboSelecao_Sexo",
                                 {QStringLiteral("F | Feminino"), QStringLiteral("M | Masculino")}, QStringLiteral(" Sexo"));
    QZ_ComboSelecao_EstadoCivil =
        Combo(GrpBxPessoaFisica, "QZ_ComboSelecao_EstadoCivil",
              {QStringLiteral("S | SOLTEIRO(A)"), QStringLiteral("C | CASADO(A)"), QStringLiteral("V | VIÚVO(A)"),
               QStringLiteral("D | DIVORCIADO(A)"), QStringLiteral("J | SEPARADO(A) JUDICIALMENTE")},
              QStringLiteral(" Estado Civil"));
    QZ_TextEdit_Profi = Texto(GrpBxPessoaFisica, "QZ_TextEdit_Profi", QStringLiteral(" Profissão "), 30);
    QZ_DateEdit_DataNascimento = Data(GrpBxPessoaFisica, "QZ_DateEdit_DataNascimento", QStringLiteral(" Data de Nascimento"));
    auto* gPF = new QGridLayout(GrpBxPessoaFisica);
    gPF->addWidget(PnlPesquisaNaturalidade, 0, 0, 1, 2);
    gPF->addWidget(PnlPesquisaNacionalidade, 1, 0, 1, 2);
    gPF->addWidget(QZ_ComboSelecao_Sexo, 2, 0);
    gPF->addWidget(QZ_ComboSelecao_EstadoCivil, 2, 1);
    gPF->addWidget(QZ_TextEdit_Profi, 3, 0);
    gPF->addWidget(QZ_DateEdit_DataNascimento, 3, 1);

    GrpBxPessoaJuridica = Grupo(fundo, "GrpBxPessoaJuridica", QStringLiteral("Dados Pessoa Jurídica"));
    QZ_TextEdit_JuntaComercialNome =
        Texto(GrpBxPessoaJuridica, "QZ_TextEdit_JuntaComercialNome", QStringLiteral(" Junta Comercial"), 60, ecNormal);
    QZ_TextEdit_JuntaComercialRegistro =
        Texto(GrpBxPessoaJuridica, "QZ_TextEdit_JuntaComercialRegistro", QStringLiteral(" Nº de Registro"), 15, ecNormal);
    QZ_DateEdit_JuntaComercialRegistro =
        Data(GrpBxPessoaJuridica, "QZ_DateEdit_JuntaComercialRegistro", QStringLiteral(" Data de Registro"));
    QZ_TextEdit_JuntaComercialNumAlteracao = Texto(GrpBxPessoaJuridica, "QZ_TextEdit_JuntaComercialNumAlteracao",
                                                   QStringLiteral(" Nº Última Alteração"), 3, ecNormal);
    QZ_DateEdit_JuntaComercialAlteracao =
        Data(GrpBxPessoaJuridica, "QZ_DateEdit_JuntaComercialAlteracao", QStringLiteral(" Data Última Alteração"));
    auto* gPJ = new QGridLayout(GrpBxPessoaJuridica);
    gPJ->addWidget(QZ_TextEdit_JuntaComercialNome, 0, 0, 1, 2);
    gPJ->addWidget(QZ_TextEdit_JuntaComercialRegistro, 1, 0);
    gPJ->addWidget(QZ_DateEdit_JuntaComercialRegistro, 1, 1);
    gPJ->addWidget(QZ_TextEdit_JuntaComercialNumAlteracao, 2, 0);
    gPJ->addWidget(QZ_DateEdit_JuntaComercialAlteracao, 2, 1);
    // Hidden from the start because it shares a grid cell with the natural-person group, which is
    // the one shown first.
    GrpBxPessoaJuridica->setVisible(false);

    GrpBxDocumentosPessoaFisica = Grupo(fundo, "GrpBxDocumentosPessoaFisica", QStringLiteral("Documentos Pessoa Física"));
    QWidget* doc = GrpBxDocumentosPessoaFisica;
    PnlValidadorRG = Nomeia(new TPnlValidadorRG(doc), "PnlValidadorRG");
    QZ_DateEdit_DataExpedicaoRG = Data(doc, "QZ_DateEdit_DataExpedicaoRG", QStringLiteral(" Data Exp.RG"));
    QZ_ValidadorDoc_CNH = Documento(doc, "QZ_ValidadorDoc_CNH", moCNH, QStringLiteral("99999999999;0; "), QStringLiteral(" CNH"));
    QZ_ComboSelecao_CNH_UF = Combo(doc, "QZ_ComboSelecao_CNH_UF", uf, QStringLiteral(" UF"));
    QZ_DateEdit_DataExp_CNH = Data(doc, "QZ_DateEdit_DataExp_CNH", QStringLiteral(" Exp. CNH"));
    QZ_TextEdit_OAB = Texto(doc, "QZ_TextEdit_OAB", QStringLiteral(" OAB "), 20);
    QZ_ComboSelecao_UFOAB = Combo(doc, "QZ_ComboSelecao_UFOAB", uf, QStringLiteral(" UF"));
    QZ_TextEdit_RNE = Texto(doc, "QZ_TextEdit_RNE", QStringLiteral(" RNE "), 20);
    QZ_TextEdit_OutroDoc = Texto(doc, "QZ_TextEdit_OutroDoc", QStringLiteral(" Outro Doc. "), 20);
    auto* gDoc = new QGridLayout(doc);
    gDoc->addWidget(PnlValidadorRG, 0, 0, 1, 2);
    gDoc->addWidget(QZ_DateEdit_DataExpedicaoRG, 0, 2);
    gDoc->addWidget(QZ_ValidadorDoc_CNH, 1, 0);
    gDoc->addWidget(QZ_ComboSelecao_CNH_UF, 1, 1);
    gDoc->addWidget(QZ_DateEdit_DataExp_CNH, 1, 2);
    gDoc->addWidget(QZ_TextEdit_OAB, 2, 0);
    gDoc->addWidget(QZ_ComboSelecao_UFOAB, 2, 1);
    gDoc->addWidget(QZ_TextEdit_RNE, 3, 0);
    gDoc->addWidget(QZ_TextEdit_OutroDoc, 3, 1);

    GrpBxBiometria = Grupo(fundo, "GrpBxBiometria", QStringLiteral(" Biometria "));
    BtBtnCadastrarBiometria = Nomeia(new QPushButton(QStringLiteral("  Cadastrar Biometria"), GrpBxBiometria),
                                     "BtBtnCadastrarBiometria");
    auto* gBio = new QGridLayout(GrpBxBiometria);
    gBio->addWidget(BtBtnCadastrarBiometria, 0, 0, 1, 10);
    // Ten labels, Dig1 to Dig10, sit under the button, each one column left of its number: Dig1 in
    // column 0, Dig10 in column 9. That is why the button spans ten columns. Their pointers are
    // not kept here, so the object name is the way to find one later.
    for (int i = 1; i <= 10; ++i) {
        auto* dedo = new QLabel(QString::number(i), GrpBxBiometria);
        dedo->setObjectName(QStringLiteral("Dig%1").arg(i));
        dedo->setVisible(false);
        gBio->addWidget(dedo, 1, i - 1);
    }

    PgCntrlCliente = Nomeia(new QTabWidget(fundo), "PgCntrlCliente");
    // The page builders also assign the member widgets they create, such as PnlValidadorCEP and
    // cxGrdRepresentantes. They must run before the model, the connections and the event filters
    // below, which use those members.
    TbShtConjuge = MontaPaginaConjuge();
    TbShtEndereco = MontaPaginaEndereco();
    TbShtEnderecoProfissional = MontaPaginaEnderecoProfissional();
    TbShtFiliacao = MontaPaginaFiliacao();
    TbShtRepresentante = MontaPaginaRepresentante();
    TbShtSISCOAF = Nomeia(new QWidget, "TbShtSISCOAF");
    QZ_CheckBox_PessoaExpPolit = Nomeia(new TQZ_CheckBox(TbShtSISCOAF), "QZ_CheckBox_PessoaExpPolit");
    QZ_CheckBox_PessoaExpPolit->setText(QStringLiteral("Pessoa exposta politicamente"));
    auto* lSis = new QVBoxLayout(TbShtSISCOAF);
    lSis->addWidget(new QLabel(QStringLiteral("Informações para o SISCOAF"), TbShtSISCOAF));
    lSis->addWidget(QZ_CheckBox_PessoaExpPolit);
    lSis->addStretch(1);
    // The pages were created without a parent. addTab hands each one to the tab widget, which from
    // then on owns it.
    PgCntrlCliente->addTab(TbShtConjuge, QStringLiteral("  Cônjuge  "));
    PgCntrlCliente->addTab(TbShtEndereco, QStringLiteral("  Endereço  "));
    PgCntrlCliente->addTab(TbShtEnderecoProfissional, QStringLiteral("Endereço Profissional"));
    PgCntrlCliente->addTab(TbShtFiliacao, QStringLiteral("  Filiação  "));
    PgCntrlCliente->addTab(TbShtRepresentante, QStringLiteral("  Representante  "));
    PgCntrlCliente->addTab(TbShtSISCOAF, QStringLiteral("SISCOAF"));
    // Without this the first page added, the spouse's, would be the open one. It must follow
    // addTab, since only a page already in the tab widget can be made current.
    PgCntrlCliente->setCurrentWidget(TbShtEndereco);

    // This layout and the next have no parent until addLayout puts them into the column, which
    // then owns them.
    auto* topo = new QGridLayout;
    topo->addWidget(RdGrpTipoCliente, 0, 0, 1, 4);
    topo->addWidget(QZ_TextEdit_Nome, 1, 0, 1, 3);
    topo->addWidget(CopiarPessoasCliente, 1, 3);
    topo->addWidget(QZ_ValidadorDoc_CPF, 2, 0);
    topo->addWidget(BtnConsultaCPF, 2, 1);
    topo->addWidget(QZ_ValidadorDoc_CNPJ, 2, 2);
    topo->addWidget(BtnConsultaCNPJ, 2, 3);
    auto* meio = new QGridLayout;
    // The documents take a row of their own: their three columns need the page's whole width.
    meio->addWidget(GrpBxPessoaFisica, 0, 0);
    // Same cell as the natural-person group. A grid layout draws two visible widgets in one cell
    // on top of each other, so only one of the two groups may be visible at a time. The hidden one
    // takes no space.
    meio->addWidget(GrpBxPessoaJuridica, 0, 0);
    // Top alignment keeps this box at its own height instead of stretching it to match the taller
    // group beside it.
    meio->addWidget(GrpBxBiometria, 0, 1, Qt::AlignTop);
    meio->addWidget(GrpBxDocumentosPessoaFisica, 1, 0, 1, 2);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(topo);
    coluna->addLayout(meio);
    // The stretch factor gives the tabs whatever height is left over, so the groups above keep
    // their natural size.
    coluna->addWidget(PgCntrlCliente, 1);

    // This button goes on the base form's search page, not among the fields. If that page has no
    // layout, it remains a child of the page at its default position. The ampersand makes Alt+O
    // its shortcut.
    BtnFoto = Nomeia(new QPushButton(QStringLiteral("F&oto"), TbShtConsulta), "BtnFoto");
    if (auto* l = TbShtConsulta->layout())
        l->addWidget(BtnFoto);

    // The first three fields must stay in the order of the captions in TModeloRepresentantes:
    // name, function, attorney flag. A field inserted before them would shift the headings off
    // their data and push a visible column out of the grid.
    CDSRepresentantes.DefineCampos({
        {QStringLiteral("NOME"), TTipoColuna::Texto, 60},
        {QStringLiteral("DESCRICAO"), TTipoColuna::Texto, 15},
        {QStringLiteral("PROCURADOR"), TTipoColuna::Texto, 1},
        {QStringLiteral("CODCLIENTE_1"), TTipoColuna::Inteiro},
        {QStringLiteral("CODFUNCAO"), TTipoColuna::Inteiro},
    });
    // setModel does not take ownership, so the grid is also given as the model's parent. Deleting
    // the grid therefore deletes the model, which the destructor relies on.
    cxGrdRepresentantes->setModel(new TModeloRepresentantes(&CDSRepresentantes, cxGrdRepresentantes));

    // The lambdas drop the signals' arguments, as the handlers take none. Passing this as context
    // ends each connection when the form is destroyed.
    connect(RdGrpTipoCliente, &TGrupoOpcoes::mudou, this, [this] { RdGrpTipoClienteChange(); });
    // This signal also fires when code changes the index, not just the user, so the handler must
    // cope with values being filled in by the program.
    connect(QZ_ComboSelecao_EstadoCivil, &QComboBox::currentIndexChanged, this,
            [this] { QZ_ComboSelecao_EstadoCivilChange(); });
    connect(BitBtnIncluir, &QPushButton::clicked, this, [this] { BitBtnIncluirClick(); });
    connect(BitBtnExcluirRepresentante, &QPushButton::clicked, this, [this] { BitBtnExcluirRepresentanteClick(); });
    connect(BtnConsultaCPF, &QToolButton::clicked, this, [this] { BtnConsultaCPFClick(); });
    connect(BtnConsultaCNPJ, &QToolButton::clicked, this, [this] { BtnConsultaCNPJClick(); });
    // Unlike the marital status signal, clicked is not emitted by setChecked, so ticking the box
    // from code does not run the handler.
    connect(QZ_CheckBox_MesmoEndereco, &QCheckBox::clicked, this, [this] { QZ_CheckBox_MesmoEnderecoClick(); });
    connect(BtnCopiarEndereco, &QToolButton::clicked, this, [this] { BtnCopiarEnderecoClick(); });
    // OnClick is a single callable, not a signal, so a later assignment would replace this one.
    CopiarPessoasCliente->OnClick = [this] { CopiarPessoasClienteClick(); };
    connect(BtBtnCadastrarBiometria, &QPushButton::clicked, this, [this] { BtBtnCadastrarBiometriaClick(); });
    connect(BtnFoto, &QPushButton::clicked, this, [this] { BtnFotoClick(); });
    // The main address's postal-code button copies what it found.
    PnlValidadorCEP->ButtonCEP()->disconnect(PnlValidadorCEP);
    // The disconnect above removes the panel's own handling of its button and has to come first.
    // Otherwise one click would run both the panel's lookup and this form's. The professional
    // address panel is left with its own handling.
    connect(PnlValidadorCEP->ButtonCEP(), &QToolButton::clicked, this, [this] { ButtonCEPClick(); });

    // The form sees the events of these widgets before they do. For the search panels the filter
    // goes on the inner edit, because the panel itself does not receive the keys typed there. The
    // list type is spelled out since the pointers are of different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             QZ_ValidadorDoc_CPF, QZ_ValidadorDoc_CNPJ, QZ_TextEdit_RNE, PnlPesquisaConjuge->PesquisaComboEdit,
             QZ_TextEdit_AnotacaoRegimeBens, QZ_TextEdit_Endereco, QZ_TextEdit_Email, QZ_TextEdit_EndProfissional,
             t_txtdt_EmailProfissional, QZ_TextEdit_NomePai, QZ_TextEdit_AvoMaterna,
             PnlPesquisaRepresentante->PesquisaComboEdit, cxMaskEdit_DDD1, cxMaskEdit_DDD2, MskEdt_DDD1Profissional,
             CxMsk_DDD2Profissional})
        w->installEventFilter(this);
}

// The deletion has to happen in this body. Members such as the dataset are destroyed right after
// it, while child widgets go only later, in the QWidget destructor, so the model would outlive the
// data it reads. A deleted child leaves its parent's list, so it is not deleted twice.
TFrmClientes::~TFrmClientes()
{
    // The grid's model watches the dataset; it goes first.
    delete cxGrdRepresentantes;
}

// Like the other page builders, returns a page without a parent and leaves it to the constructor
// to add it to the tabs.
QWidget* TFrmClientes::MontaPaginaConjuge()
{
    auto* p = Nomeia(new QWidget, "TbShtConjuge");
    PnlPesquisaConjuge = Pesquisa(p, "PnlPesquisaConjuge", QStringLiteral(" Cônjuge"));
    RdGrpRegimeBens = Nomeia(new TGrupoOpcoes(QStringLiteral("Regime de Bens "),
                                              {QStringLiteral("P | Comunhão Parcial de Bens"),
                                               QStringLiteral("U | Comunhão Universal de Bens"),
                                               QStringLiteral("S | Separação de Bens"),
                                               QStringLiteral("A | Participação Final nos Aquestos")},
                                              p),
                             "RdGrpRegimeBens");
    RdGrpAnteriorLei6515 = Nomeia(new TGrupoOpcoes(QStringLiteral(" Anterior a Lei 6.515/77 "),
                                                   {QStringLiteral("S | Sim"), QStringLiteral("N | Não")}, p),
                                  "RdGrpAnteriorLei6515");
    // Free notes, so the casing is left as typed.
    QZ_TextEdit_AnotacaoRegimeBens =
        Texto(p, "QZ_TextEdit_AnotacaoRegimeBens", QStringLiteral("Anotações Regime de Bens "), 250, ecNormal);
    auto* g = new QGridLayout(p);
    g->addWidget(PnlPesquisaConjuge, 0, 0, 1, 2);
    g->addWidget(RdGrpRegimeBens, 1, 0);
    g->addWidget(RdGrpAnteriorLei6515, 1, 1);
    g->addWidget(QZ_TextEdit_AnotacaoRegimeBens, 2, 0, 1, 2);
    // Row 3 is empty and takes all the spare height, which keeps the fields together at the top.
    g->setRowStretch(3, 1);
    return p;
}

QWidget* TFrmClientes::MontaPaginaEndereco()
{
    auto* p = Nomeia(new QWidget, "TbShtEndereco");
    PnlValidadorCEP = Nomeia(new TPnlValidadorCEP(p), "PnlValidadorCEP");
    PnlValidadorCEP->ButtonCEP()->setToolTip(QStringLiteral("Consultar CEP [F7]"));
    PnlPesquisaCidadeResidencia = Pesquisa(p, "PnlPesquisaCidadeResidencia", QStringLiteral(" Cidade"));
    QZ_TextEdit_Endereco = TextoNomeProprio(p, "QZ_TextEdit_Endereco", QStringLiteral(" Endereço"), 40);
    QZ_TextEdit_Numero = Texto(p, "QZ_TextEdit_Numero", QStringLiteral(" Nº "), 6, ecNormal);
    QZ_TextEdit_Comple = TextoNomeProprio(p, "QZ_TextEdit_Comple", QStringLiteral(" Complemento"), 15);
    QZ_TextEdit_Bairro = TextoNomeProprio(p, "QZ_TextEdit_Bairro", QStringLiteral(" Bairro"), 30);
    cxMaskEdit_DDD1 = DDD(p, "cxMaskEdit_DDD1");
    QZ_ValidadorDoc_Telefone1 =
        Documento(p, "QZ_ValidadorDoc_Telefone1", moCelular, QStringLiteral("99999\\-9999;0; "), QStringLiteral(" Telefone"));
    cxMaskEdit_DDD2 = DDD(p, "cxMaskEdit_DDD2");
    QZ_ValidadorDoc_Telefone2 =
        Documento(p, "QZ_ValidadorDoc_Telefone2", moCelular, QStringLiteral("99999\\-9999;0; "), QStringLiteral(" Telefone"));
    QZ_TextEdit_Email = Texto(p, "QZ_TextEdit_Email", QStringLiteral(" Email"), 50, ecLowerCase);
    QZ_CheckBox_MesmoEndereco = Nomeia(new TQZ_CheckBox(p), "QZ_CheckBox_MesmoEndereco");
    QZ_CheckBox_MesmoEndereco->setText(QStringLiteral("Mesmo endereço do cônjuge "));
    // The order here is the order of the positions in DispoeEndereco, not the order of creation.
    // The city is created second but comes seventh, after the district. Swapping two entries swaps
    // their places on screen.
    DispoeEndereco(*p, {PnlValidadorCEP, QZ_CheckBox_MesmoEndereco, QZ_TextEdit_Endereco, QZ_TextEdit_Numero,
                        QZ_TextEdit_Comple, QZ_TextEdit_Bairro, PnlPesquisaCidadeResidencia, cxMaskEdit_DDD1,
                        QZ_ValidadorDoc_Telefone1, cxMaskEdit_DDD2, QZ_ValidadorDoc_Telefone2, QZ_TextEdit_Email});
    return p;
}

// Mirrors the main address page, with the same limits: 40 for the street, 6 for the number, 15 for
// the complement, 30 for the district, 50 for the e-mail. Keep the two in step, since this page
// offers to copy the main address and a shorter limit could not hold it.
QWidget* TFrmClientes::MontaPaginaEnderecoProfissional()
{
    auto* p = Nomeia(new QWidget, "TbShtEnderecoProfissional");
    PnlValidadorCEP_Profissional = Nomeia(new TPnlValidadorCEP(p), "PnlValidadorCEP_Profissional");
    PnlPesquisa_CidadeProfissional = Pesquisa(p, "PnlPesquisa_CidadeProfissional", QStringLiteral(" Cidade"));
    QZ_TextEdit_EndProfissional = TextoNomeProprio(p, "QZ_TextEdit_EndProfissional", QStringLiteral(" Endereço"), 40);
    QZ_TextEdit_NumPredioProfissional = Texto(p, "QZ_TextEdit_NumPredioProfissional", QStringLiteral(" Nº "), 6, ecNormal);
    t_txtdt_ComplEndProfissional = TextoNomeProprio(p, "t_txtdt_ComplEndProfissional", QStringLiteral(" Complemento"), 15);
    t_txtdt_BairroProfissional = TextoNomeProprio(p, "t_txtdt_BairroProfissional", QStringLiteral(" Bairro"), 30);
    MskEdt_DDD1Profissional = DDD(p, "MskEdt_DDD1Profissional");
    QZ_ValidadorDoc_Fone1Profissional = Documento(p, "QZ_ValidadorDoc_Fone1Profissional", moCelular,
                                                  QStringLiteral("99999\\-9999;0; "), QStringLiteral(" Telefone"));
    CxMsk_DDD2Profissional = DDD(p, "CxMsk_DDD2Profissional");
    QZ_ValidadorDoc_Fone2Profissional = Documento(p, "QZ_ValidadorDoc_Fone2Profissional", moCelular,
                                                  QStringLiteral("99999\\-9999;0; "), QStringLiteral(" Telefone"));
    t_txtdt_EmailProfissional = Texto(p, "t_txtdt_EmailProfissional", QStringLiteral(" Email"), 50, ecLowerCase);
    BtnCopiarEndereco = Botao(p, "BtnCopiarEndereco", QStringLiteral("Copiar do endereço principal"));
    // The copy button takes the second position, where the main page has the same-address check
    // box. The remaining ten follow the same order.
    DispoeEndereco(*p, {PnlValidadorCEP_Profissional, BtnCopiarEndereco, QZ_TextEdit_EndProfissional,
                        QZ_TextEdit_NumPredioProfissional, t_txtdt_ComplEndProfissional, t_txtdt_BairroProfissional,
                        PnlPesquisa_CidadeProfissional, MskEdt_DDD1Profissional, QZ_ValidadorDoc_Fone1Profissional,
                        CxMsk_DDD2Profissional, QZ_ValidadorDoc_Fone2Profissional, t_txtdt_EmailProfissional});
    return p;
}

QWidget* TFrmClientes::MontaPaginaFiliacao()
{
    auto* p = Nomeia(new QWidget, "TbShtFiliacao");
    // Creation order is also Qt's default Tab order, and here it matches the order in which the
    // loop below stacks the fields.
    QZ_TextEdit_NomePai = Texto(p, "QZ_TextEdit_NomePai", QStringLiteral("Nome do Pai "), 60);
    QZ_TextEdit_NomeMae = Texto(p, "QZ_TextEdit_NomeMae", QStringLiteral("Nome da Mãe "), 60);
    QZ_TextEdit_AvoPaterno = Texto(p, "QZ_TextEdit_AvoPaterno", QStringLiteral("Avô Paterno"), 60);
    QZ_TextEdit_AvoPaterna = Texto(p, "QZ_TextEdit_AvoPaterna", QStringLiteral("Avó Paterna "), 60);
    QZ_TextEdit_AvoMaterno = Texto(p, "QZ_TextEdit_AvoMaterno", QStringLiteral("Avô Materno "), 60);
    QZ_TextEdit_AvoMaterna = Texto(p, "QZ_TextEdit_AvoMaterna", QStringLiteral("Avó Materna "), 60);
    auto* g = new QVBoxLayout(p);
    for (QWidget* w : {static_cast<QWidget*>(QZ_TextEdit_NomePai), static_cast<QWidget*>(QZ_TextEdit_NomeMae),
                       static_cast<QWidget*>(QZ_TextEdit_AvoPaterno), static_cast<QWidget*>(QZ_TextEdit_AvoPaterna),
                       static_cast<QWidget*>(QZ_TextEdit_AvoMaterno), static_cast<QWidget*>(QZ_TextEdit_AvoMaterna)})
        g->addWidget(w);
    g->addStretch(1);
    return p;
}

QWidget* TFrmClientes::MontaPaginaRepresentante()
{
    auto* p = Nomeia(new QWidget, "TbShtRepresentante");
    PnlPesquisaRepresentante = Pesquisa(p, "PnlPesquisaRepresentante", QStringLiteral(" Nome"));
    QZComboDinamico_FuncaoRepres = Nomeia(new TQZComboDinamico(p), "QZComboDinamico_FuncaoRepres");
    QZComboDinamico_FuncaoRepres->QZ_Label()->setText(QStringLiteral(" Função"));
    QZComboDinamico_FuncaoRepres->DefineReloadButtonEnabled(trbTrue);
    // The lambda captures nothing and works on the combo passed to it, so it holds no pointer to
    // the form.
    QZComboDinamico_FuncaoRepres->OnReloadDados = [](TQZComboDinamico& c) { RecarregaComboDinamico(c, COMBO_FUNCOES); };
    BitBtnIncluir = Nomeia(new QPushButton(QStringLiteral(" Incluir"), p), "BitBtnIncluir");
    BitBtnExcluirRepresentante = Nomeia(new QPushButton(QStringLiteral("Excluir"), p), "BitBtnExcluirRepresentante");
    cxGrdRepresentantes = Nomeia(new QTableView(p), "cxGrdRepresentantes");
    cxGrdRepresentantes->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The cells are read-only: representatives are added and removed with the two buttons, and
    // whole rows are selected so that a choice always means one complete record.
    cxGrdRepresentantes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrdRepresentantes->horizontalHeader()->setStretchLastSection(true);
    auto* g = new QGridLayout(p);
    // The name on its own row, the function and the buttons on the next.
    g->addWidget(PnlPesquisaRepresentante, 0, 0, 1, 3);
    g->addWidget(QZComboDinamico_FuncaoRepres, 1, 0);
    g->addWidget(BitBtnIncluir, 1, 1);
    g->addWidget(BitBtnExcluirRepresentante, 1, 2);
    g->addWidget(cxGrdRepresentantes, 2, 0, 1, 3);
    return p;
}

// The name is a string separate from the type, so renaming the class does not change it.
void TFrmClientes::Registra() { RegistraClasseFormulario<TFrmClientes>(QStringLiteral("TFrmClientes")); }

// The cast is unchecked and rests on FormCreate having stored a TClienteCTR. Calling this before
// FormCreate would dereference a null pointer, and storing another type in gvo_Objeto would break
// every caller.
TClienteCTR& TFrmClientes::Cliente() const { return static_cast<TClienteCTR&>(*gvo_Objeto); }

// The base runs first, and only then is the business object set, so nothing the base does can
// replace it. The lookups come after, on panels that the constructor has already built.
void TFrmClientes::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    gvo_Objeto = std::make_unique<TClienteCTR>();
    // The three city panels, for birthplace, home and work, share one kind of search; spouse and
    // representative share the one for people.
    ConfiguraConsultaF7(*PnlPesquisaNaturalidade, TiposConsulta::CIDADES);
    ConfiguraConsultaF7(*PnlPesquisaCidadeResidencia, TiposConsulta::CIDADES);
    ConfiguraConsultaF7(*PnlPesquisa_CidadeProfissional, TiposConsulta::CIDADES);
    ConfiguraConsultaF7(*PnlPesquisaNacionalidade, TiposConsulta::NACIONALIDADES);
    ConfiguraConsultaF7(*PnlPesquisaConjuge, TiposConsulta::PESSOAS);
    ConfiguraConsultaF7(*PnlPesquisaRepresentante, TiposConsulta::PESSOAS);
    CarregaComboDinamico(*QZComboDinamico_FuncaoRepres, COMBO_FUNCOES, nullptr, false, QString(), true);
    // Without a file-server folder mapped here the professions are typed without a list.
    try {
        // Folder and file name are joined without adding a separator, so the folder must end in
        // one. This is the last step of FormCreate, so an exception caught here skips nothing
        // else.
        QZ_TextEdit_Profi->DefineArquivoLookUpItems(TInfoConexao::PastaSistemaLocal() + QStringLiteral("PROFISSOES.TXT"));
    } catch (const std::exception&) {
    }
}

// Reads the code from the business object, so FormCreate must have run.
void TFrmClientes::AtualizaLblEdtCodigo() { LblEdtCodigo->setText(QString::number(Cliente().CODCLIENTE)); }

// The connection passed in is ignored: the representatives dataset is tied to the shared server
// module and to a named provider on it.
void TFrmClientes::DefineRemoteServerAuxiliar(TConexaoFirebird*)
{
    CDSRepresentantes.DefineServidor(DMServer());
    CDSRepresentantes.DefineNomeProvedor(QStringLiteral("DSPCONSULTA1"));
}

// Returns 0 for "nothing selected", whether the field is missing, the dataset is closed or it has
// no rows. The whole chain of conditions decides the ternary, and the field is read only when all
// of them hold.
int TFrmClientes::CodigoSelecionado()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("CODCLIENTE"));
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoInteiro() : 0;
}

// Fills a search panel from a numeric code, trying the installed hook first and the panel's own
// lookup second. Code 42 is offered to the hook as "42"; code 0 or a negative one becomes an empty
// string.
void TFrmClientes::MostraCache(TTabelaCacheCliente p_Tabela, TPnlPesquisa& p_Painel, int p_Codigo)
{
    const QString codigo = p_Codigo > 0 ? QString::number(p_Codigo) : QString();
    // An empty code goes straight to the panel and never reaches the hook, so a hook can count on
    // receiving a positive number.
    if (codigo.isEmpty()) {
        p_Painel.MostraDados(QString());
        return;
    }
    // The first test avoids calling an empty hook. A result of true means the hook has dealt with
    // the panel; false falls through to the normal lookup with the same code.
    if (MostraDadosCache() && MostraDadosCache()(p_Tabela, codigo, p_Painel))
        return;
    p_Painel.MostraDados(codigo);
}
