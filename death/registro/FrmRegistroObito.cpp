// The death register form's widgets, their layout and the hooks they are wired to.
#include "death/registro/FrmRegistroObito.h"

#include "core/widgets/RegistroFormularios.h"
#include "death/ObitoCTR.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/LarguraCampo.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "shell/validadores/ValidadorRG.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The widgets of one page, each named as its design names it, placed by the
// page's own grid.
class TPagina {
public:
    // Holds the parent for the controls it creates. Qt deletes them with that parent, so a TPagina
    // may be a local or a temporary and its controls live on. A group box gets a TPagina of its
    // own: its controls then become its children and are disabled along with it.
    explicit TPagina(QWidget* p_Pai) : m_Pai(p_Pai) {}

    // Returns the pointer it was given, with its own type, so that creating, naming and storing a
    // control fit in one expression. The name is read as Latin-1, while captions elsewhere are
    // read as UTF-8 for their accents.
    template <class W>
    W* Nomeado(W* p_Controle, const char* p_Nome)
    {
        p_Controle->setObjectName(QString::fromLatin1(p_Nome));
        return p_Controle;
    }
    // Free text limited to its column, in the case the screen asks.
    TQZ_TextEdit* Texto(const char* p_Nome, const char* p_Legenda, const char* p_Coluna, TCharCase p_Caixa = ecNormal)
    {
        // One blank entry, built at the first call and shared by later ones, serves just to look
        // up column sizes. If p_Coluna is not in its map, or the column has no length, the edit
        // gets no limit and no error is raised, so a new field's column name must be spelled
        // exactly.
        static const TObitoCTR modelo;
        auto* e = Nomeado(new TQZ_TextEdit(m_Pai), p_Nome);
        e->DefineCharCase(p_Caixa);
        const TPropriedade* p = modelo.Mapa().Propriedade(QString::fromLatin1(p_Coluna));
        if (p && p->Campo() && p->Campo()->Tamanho() > 0)
            e->setMaxLength(p->Campo()->Tamanho());
        e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
        return e;
    }
    // p_Digitos counts digits, not characters. Six digits allow 6 + 5 / 3 = 7 characters
    // ("999.999"), eight allow 8 + 7 / 3 = 10 ("99.999.999"), and three or fewer add no point. It
    // must be at least 1.
    TQZ_ValidadorNum* Numero(const char* p_Nome, const char* p_Legenda, int p_Digitos)
    {
        auto* e = Nomeado(new TQZ_ValidadorNum(m_Pai), p_Nome);
        e->DefineCasasDecimais(0);
        // The digits and their thousands points.
        e->setMaxLength(p_Digitos + (p_Digitos - 1) / 3);
        e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
        return e;
    }
    TQZ_DateEdit* Data(const char* p_Nome, const char* p_Legenda)
    {
        auto* e = Nomeado(new TQZ_DateEdit(m_Pai), p_Nome);
        e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
        return e;
    }
    TQZ_HoraEdit* Hora(const char* p_Nome, const char* p_Legenda)
    {
        auto* e = Nomeado(new TQZ_HoraEdit(m_Pai), p_Nome);
        // The colon stays in the text and a missing digit is a space, so an empty edit reads "  :
        // ", the form that CalculaIdadeFalecido is given for no time.
        e->DefineEditMask(QStringLiteral("!99:99;1; "));
        e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
        return e;
    }
    TQZ_MaskEdit* Mascara(const char* p_Nome, const char* p_Legenda, const char* p_Mascara)
    {
        auto* e = Nomeado(new TQZ_MaskEdit(m_Pai), p_Nome);
        e->DefineEditMask(QString::fromLatin1(p_Mascara));
        e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
        return e;
    }
    TQZ_ValidadorDoc* Documento(const char* p_Nome, const char* p_Legenda, TMode p_Modo)
    {
        auto* e = Nomeado(new TQZ_ValidadorDoc(m_Pai), p_Nome);
        e->DefineDOC_Mode(p_Modo);
        e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
        return e;
    }
    // Each item is "code | text"; the code before the bar is what the rules and texts of the death
    // entry compare, so rewording the text is harmless there but changing a code is not.
    TQZ_ComboSelecao* Combo(const char* p_Nome, const char* p_Legenda, const QStringList& p_Itens)
    {
        auto* c = Nomeado(new TQZ_ComboSelecao(m_Pai), p_Nome);
        c->DefineValues(p_Itens);
        // Room for the longest item whole, beside the arrow.
        int largura = 0;
        // The items must already be set: measured before DefineValues, the widest text would be 0
        // and the minimum width just the 40 pixels left for the arrow.
        for (int i = 0; i < c->count(); ++i)
            largura = std::max(largura, c->fontMetrics().horizontalAdvance(c->itemText(i)));
        c->setMinimumWidth(largura + 40);
        c->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
        return c;
    }
    // Optional unless told otherwise; the city of death and the cemetery are the two panels
    // created with Sim.
    TPnlPesquisa* Pesquisa(const char* p_Nome, const char* p_Legenda, TObrigatorio p_Obrigatorio = Nao)
    {
        auto* p = Nomeado(new TPnlPesquisa(m_Pai), p_Nome);
        p->DefineCaption(QString::fromUtf8(p_Legenda));
        p->DefineObrigatorio(p_Obrigatorio);
        return p;
    }
    TQZ_CheckBox* Marca(const char* p_Nome, const char* p_Legenda)
    {
        auto* c = Nomeado(new TQZ_CheckBox(m_Pai), p_Nome);
        c->setText(QString::fromUtf8(p_Legenda));
        return c;
    }
    QPlainTextEdit* Memo(const char* p_Nome)
    {
        auto* m = Nomeado(new QPlainTextEdit(m_Pai), p_Nome);
        // Tab leaves the memo for the next field instead of typing a tab character into the text.
        m->setTabChangesFocus(true);
        return m;
    }
    QPushButton* BotaoLista(const char* p_Nome, const char* p_Dica)
    {
        auto* b = Nomeado(new QPushButton(QStringLiteral("..."), m_Pai), p_Nome);
        b->setToolTip(QString::fromUtf8(p_Dica));
        // Fixed at the width of the three dots plus 16 pixels, so that the button does not take
        // room from the name beside it.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
        return b;
    }

private:
    // Borrowed: the page or group box that owns the created controls. It must outlive this
    // object's calls.
    QWidget* m_Pai;
};

// "code | text" items.
QStringList Itens(std::initializer_list<const char*> p_Itens)
{
    QStringList l;
    for (const char* i : p_Itens)
        l << QString::fromUtf8(i);
    return l;
}

// The state boxes: an empty first item and the 27 states.
QStringList EstadosComVazio()
{
    // Works on a copy of ValoresUF(), which must have a first item to be replaced. The blank item
    // lets a document be left without a state; DocumentosCadastro then writes no "DETRAN/" issuer
    // for the licence.
    QStringList l = ValoresUF();
    l[0] = QStringLiteral(" | ");
    return l;
}

QStringList SimNaoIgnorado() { return Itens({"S | Sim", "N | Não", "I | Ignorado"}); }

// The page is created without a parent. The caller has to add it to a tab widget, which then owns
// it; a page that is not added would never be freed.
QWidget* NovaPagina(const char* p_Nome)
{
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(p_Nome));
    // The sheets' own background (red 243, green 245, blue 247).
    w->setAutoFillBackground(true);
    // The palette is a copy, so it has to be set back on the widget. The colour shows because
    // autoFillBackground is on; a plain QWidget does not paint its Window colour by itself.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(243, 245, 247));
    w->setPalette(p);
    return w;
}

// Installs the grid on p_Pagina, which must not have a layout yet. Equal stretch shares the width
// between the columns, though a column does not go below the minimum width of its contents.
QGridLayout* Grade(QWidget* p_Pagina, int p_Colunas)
{
    auto* g = new QGridLayout(p_Pagina);
    for (int i = 0; i < p_Colunas; ++i)
        g->setColumnStretch(i, 1);
    return g;
}

}  // namespace

// The order matters. The base has already made the title and the scroll box; the page builders
// then fill the member pointers, and the connections and event filters at the end use them.
// Connecting last also means that signals given while the combos receive their items and the tabs
// their pages reach none of these hooks.
TFrmRegistroObito::TFrmRegistroObito(QWidget* p_Pai)
    : TFrmRegistroCivil(TObitoCTR::Especie(QString()), p_Pai)
{
    setObjectName(QStringLiteral("FrmRegistroObito"));
    setWindowTitle(QStringLiteral("Registro de Óbito"));
    LblTitulo->setText(QStringLiteral("REGISTRO DE ÓBITO"));
    // The widget inside the base's scroll box. The main tabs are laid out on it, so a page taller
    // than the window can be scrolled.
    QWidget* fundo = ScrlBxFundoTela->widget();

    PgCntrlDadosPessoais = new QTabWidget(fundo);
    PgCntrlDadosPessoais->setObjectName(QStringLiteral("PgCntrlDadosPessoais"));
    // Each builder returns its page and sets the members for the controls on it.
    // MontaDadosPessoais also builds the nested tabs for identification, parents and locality, and
    // MontaDadosObito those for the declarant and the notes.
    TbShtDadosPessoais = MontaDadosPessoais();
    TbShtDadosObito = MontaDadosObito();
    TbShtDadosComplementares = MontaDadosComplementares();
    PgCntrlDadosPessoais->addTab(TbShtDadosPessoais, QStringLiteral(" Dados Pessoais"));
    PgCntrlDadosPessoais->addTab(TbShtDadosObito, QStringLiteral(" Dados do Óbito"));
    PgCntrlDadosPessoais->addTab(TbShtDadosComplementares, QStringLiteral("Dados Complementares"));
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addWidget(PgCntrlDadosPessoais, 1);
    AproximaLinhas(fundo);

    ActnNumeracaoManual = new QAction(QStringLiteral("Numeração Manual"), this);
    ActnNumeracaoManual->setObjectName(QStringLiteral("ActnNumeracaoManual"));
    ActnNumeracaoManual->setCheckable(true);
    MontaAcoes();

    // Connected through lambdas that drop the signal's argument: the hooks take none and read what
    // they need from the form.
    connect(ActnNumeracaoManual, &QAction::toggled, this, [this] { HabilitaNumeracaoManual(); });
    connect(QZ_ComboSelecao_Natimorto, &QComboBox::currentIndexChanged, this, [this] { NatimortoChange(); });
    connect(QZ_ComboSelecao_TipoBeneficio, &QComboBox::currentIndexChanged, this, [this] { TipoBeneficioChange(); });
    connect(QZ_ComboSelecao_CertIdent, &QComboBox::currentIndexChanged, this, [this] { CertIdentChange(); });
    connect(QZ_ComboSelecao_LocalFalecimento, &QComboBox::currentIndexChanged, this,
            [this] { LocalFalecimentoChange(); });
    connect(BtnManutencaoMedicosCRM, &QPushButton::clicked, this, [this] { BtnManutencaoMedicosCRMClick(); });
    connect(BtnManutencaoMedicosCRM2, &QPushButton::clicked, this, [this] { BtnManutencaoMedicosCRM2Click(); });
    connect(BtnManutEstabelecimento, &QPushButton::clicked, this, [this] { BtnManutEstabelecimentoClick(); });
    connect(BtnManutDeclarante, &QPushButton::clicked, this, [this] { BtnManutDeclaranteClick(); });
    connect(PgCntrlDadosPessoais, &QTabWidget::currentChanged, this, [this] {
        // Focus follows a tab change just while the entry is being edited. With m_PaginaJaPorSalto
        // set, the handler leaves the focus alone, so a field that was focused along with the page
        // change keeps it.
        if (Editando() && !m_PaginaJaPorSalto) {
            QWidget* p = PgCntrlDadosPessoais->currentWidget();
            // The casts give the branches of the conditional one common type. Whatever page is not
            // one of the first two falls to the first witness's name, so a fourth page would need
            // a branch of its own.
            QWidget* primeiro = p == TbShtDadosPessoais ? static_cast<QWidget*>(QZ_TextEdit_Nome)
                                : p == TbShtDadosObito  ? static_cast<QWidget*>(QZ_DateEdit_DataObito)
                                                        : static_cast<QWidget*>(Testemunha1.Nome);
            // A disabled field cannot take the focus; the focus then stays where it was.
            if (primeiro->isEnabled())
                primeiro->setFocus();
        }
    });
    // The same rule for the nested tabs. The locality sheet has no branch and gives null, so
    // opening it moves no focus, which is why the pointer is tested before use.
    connect(PgCntrlIdent, &QTabWidget::currentChanged, this, [this] {
        if (Editando() && !m_PaginaJaPorSalto) {
            // Compared by page pointer and not by index, so the sheets can be reordered without
            // touching this.
            QWidget* p = PgCntrlIdent->currentWidget();
            QWidget* primeiro = p == TbShtIdentificacao ? static_cast<QWidget*>(QZ_ComboSelecao_TipoBeneficio)
                                : p == TbShtPai         ? static_cast<QWidget*>(QZ_TextEdit_Pai_Nome)
                                : p == TbShtMae         ? static_cast<QWidget*>(QZ_TextEdit_Mae_Nome)
                                                        : nullptr;
            if (primeiro && primeiro->isEnabled())
                primeiro->setFocus();
        }
    });
    // The exits with rules, and the fields whose exit moves between pages.
    for (QWidget* w : std::initializer_list<QWidget*>{
             QZ_HoraEdit_HoraNasc, QZ_DateEdit_DataObito, QZ_HoraEdit_HoraObito, QZ_DateEdit_DataRegistro,
             QZ_TextEdit_NomeMedico, QZ_TextEdit_NomeMedico2, QZ_TextEdit_Estabelecimento, QZ_TextEdit_NomeDeclarante,
             QZ_TextEdit_NomeConjuge, QZ_ValidadorDoc_TitEleitor, QZ_DateEdit_Passaporte_Valid_Cadastro,
             QZ_TextEdit_Pai_Nome, PnlPesquisaNatuPai->PesquisaComboEdit, QZ_TextEdit_Mae_Nome,
             PnlPesquisaNatuMae->PesquisaComboEdit, QZ_ComboSelecao_Natimorto, PnlPesquisaFuneraria->PesquisaComboEdit,
             QZ_TextEdit_Decl_Endereco, QZ_ComboSelecao_DeixouBens, QZ_ComboSelecao_DeixouFilhos,
             QZ_ComboSelecao_RacaCor, QZ_ComboSelecao_EraReservista, QZ_ComboSelecao_EraEleitor, MemoObs,
             MmCausaObito, MmFilhos})
        w->installEventFilter(this);
}

TFrmRegistroObito::~TFrmRegistroObito() = default;

void TFrmRegistroObito::Registra()
{
    RegistraClasseFormulario<TFrmRegistroObito>(QStringLiteral("TFrmRegistroObito"));
}

// An unchecked cast: gvo_Objeto must be set and must point to a TObitoCTR. Calling this while it
// is null is undefined behaviour.
TObitoCTR& TFrmRegistroObito::Obito() const { return static_cast<TObitoCTR&>(*gvo_Objeto); }

// Creates the controls first and places them in the grid afterwards. The two orders are
// independent, but Qt's default Tab order follows creation, so moving a creation line can change
// how the keyboard walks the page even when the grid looks the same.
QWidget* TFrmRegistroObito::MontaDadosPessoais()
{
    QWidget* pg = NovaPagina("TbShtDadosPessoais");
    TPagina c(pg);
    GrpBxLivroFolhaTermo = c.Nomeado(new QGroupBox(QStringLiteral("Livro C"), pg), "GrpBxLivroFolhaTermo");
    // A second maker with the group box as parent, so the book, page, side and term can be opened
    // and closed as one.
    TPagina n(GrpBxLivroFolhaTermo);
    // With the thousands points these limits come to 7 characters for the book, 5 for the page and
    // 10 for the term.
    QZ_ValidadorNum_Livro = n.Numero("QZ_ValidadorNum_Livro", " Livro", 6);
    QZ_ValidadorNum_Folha = n.Numero("QZ_ValidadorNum_Folha", " Folha", 4);
    QZ_ComboSelecao_FrenteVerso = n.Combo("QZ_ComboSelecao_FrenteVerso", " F/V", Itens({"F | Frente", "V | Verso"}));
    QZ_ValidadorNum_Termo = n.Numero("QZ_ValidadorNum_Termo", " Termo", 8);
    auto* gn = new QGridLayout(GrpBxLivroFolhaTermo);
    gn->addWidget(QZ_ValidadorNum_Livro, 0, 0);
    gn->addWidget(QZ_ValidadorNum_Folha, 0, 1);
    gn->addWidget(QZ_ComboSelecao_FrenteVerso, 0, 2);
    gn->addWidget(QZ_ValidadorNum_Termo, 0, 3);
    // Starts closed, and its four controls with it, since a child of a disabled widget is disabled
    // too. Enabling one of them alone would have no effect while the group is closed.
    GrpBxLivroFolhaTermo->setEnabled(false);

    QZ_DateEdit_DataRegistro = c.Data("QZ_DateEdit_DataRegistro", " Data Registro");
    // The column name sets the longest text accepted, so what is typed here fits the NOME column.
    QZ_TextEdit_Nome = c.Texto("QZ_TextEdit_Nome", " Nome do Falecido", "NOME", ecUpperCase);
    QZ_ComboSelecao_Sexo = c.Combo("QZ_ComboSelecao_Sexo", " Sexo", Itens({"F | Feminino", "M | Masculino"}));
    QZ_DateEdit_DataNascimento = c.Data("QZ_DateEdit_DataNascimento", " Data Nascimento");
    QZ_HoraEdit_HoraNasc = c.Hora("QZ_HoraEdit_HoraNasc", " Hora Nasc.");
    QZ_TextEdit_Profissao = c.Texto("QZ_TextEdit_Profissao", " Profissão", "PROFISSAO");
    // These codes are not those of the parents' combos: here "5" is a consensual union and "7" is
    // "Desquitado(a)", while for a parent "5" is "Desquitado" and there is no "7". A code must not
    // be copied from one to the other.
    QZ_ComboSelecao_EstadoCivil = c.Combo(
        "QZ_ComboSelecao_EstadoCivil", " Estado Civil",
        Itens({"0 | Nada Consta", "1 | Solteiro(a)", "2 | Casado(a)", "3 | Viúvo(a)", "4 | Separado(a) Judicialmente",
               "5 | União Consensual", "6 | Divorciado(a)", "7 | Desquitado(a)", "9 | Ignorado"}));
    QZ_TextEdit_Endereco = c.Texto("QZ_TextEdit_Endereco", " Endereço", "ENDERECO");
    QZ_TextEdit_NumPredio = c.Texto("QZ_TextEdit_NumPredio", " Número", "NUMEROPREDIO", ecUpperCase);
    QZ_TextEdit_Complemento = c.Texto("QZ_TextEdit_Complemento", " Complemento", "COMPLEMENTO");
    QZ_TextEdit_Bairro = c.Texto("QZ_TextEdit_Bairro", " Bairro", "BAIRRO");
    PnlValidadorCEP = c.Nomeado(new TPnlValidadorCEP(pg), "PnlValidadorCEP");
    // The postcode panel shares a grid row with the district edit; the minimum keeps it at least
    // that edit's height, with 4 pixels to spare.
    PnlValidadorCEP->setMinimumHeight(QZ_TextEdit_Bairro->sizeHint().height() + 4);
    PnlPesquisaCidadeRes = c.Pesquisa("PnlPesquisaCidadeRes", " Cidade Residência");
    PnlPesquisaNaturalidade = c.Pesquisa("PnlPesquisaNaturalidade", " Naturalidade");
    PnlPesquisaNacionalidade = c.Pesquisa("PnlPesquisaNacionalidade", " Nacionalidade");
    QZ_CheckBox_PessoaDesconhecida = c.Marca("QZ_CheckBox_PessoaDesconhecida", "Pessoa desconhecida");
    QZ_TextEdit_NomeConjuge = c.Texto("QZ_TextEdit_NomeConjuge", " Cônjuge", "CONJUGE", ecUpperCase);

    // The nested tabs belong to this page, and each sheet is built by its own function or on the
    // spot before it is added. The constructor relies on these members for the focus rule and for
    // the fields it filters.
    PgCntrlIdent = c.Nomeado(new QTabWidget(pg), "PgCntrlIdent");
    TbShtIdentificacao = MontaIdentificacao();
    TbShtPai = MontaGenitor(true);
    TbShtMae = MontaGenitor(false);
    // The TPagina used for this sheet is a temporary. The panel survives it because its parent is
    // the sheet.
    TbShtLocalidade = NovaPagina("TbShtLocalidade");
    PnlPesquisaLocalidadeRegistro =
        TPagina(TbShtLocalidade).Pesquisa("PnlPesquisaLocalidadeRegistro", " Localidade de Registro");
    // The stretch below the panel takes the free height and keeps the panel at the top of the
    // sheet.
    auto* lLoc = new QVBoxLayout(TbShtLocalidade);
    lLoc->addWidget(PnlPesquisaLocalidadeRegistro);
    lLoc->addStretch(1);
    PgCntrlIdent->addTab(TbShtIdentificacao, QStringLiteral("Identificação"));
    PgCntrlIdent->addTab(TbShtPai, QStringLiteral("Pai"));
    PgCntrlIdent->addTab(TbShtMae, QStringLiteral("Mãe"));
    PgCntrlIdent->addTab(TbShtLocalidade, QStringLiteral("Localidade"));

    // The four numbers in addWidget are row, column, rows spanned and columns spanned. The name,
    // for example, takes columns 0 to 2 of row 1 and leaves column 3 to the sex combo.
    QGridLayout* g = Grade(pg, 4);
    g->addWidget(GrpBxLivroFolhaTermo, 0, 0, 1, 3);
    // The group box beside it is taller. The alignment keeps the date at its own size on the
    // bottom of the cell, near the line of the group's edits.
    g->addWidget(QZ_DateEdit_DataRegistro, 0, 3, Qt::AlignBottom);
    g->addWidget(QZ_TextEdit_Nome, 1, 0, 1, 3);
    g->addWidget(QZ_ComboSelecao_Sexo, 1, 3);
    g->addWidget(QZ_DateEdit_DataNascimento, 2, 0);
    g->addWidget(QZ_HoraEdit_HoraNasc, 2, 1);
    g->addWidget(QZ_TextEdit_Profissao, 2, 2);
    // A profession shows whole beside its longer neighbours.
    QZ_TextEdit_Profissao->setMinimumWidth(LarguraParaCaracteres(*QZ_TextEdit_Profissao, QZ_TextEdit_Profissao->maxLength()));
    g->addWidget(QZ_ComboSelecao_EstadoCivil, 2, 3);
    g->addWidget(QZ_TextEdit_Endereco, 3, 0, 1, 2);
    g->addWidget(QZ_TextEdit_NumPredio, 3, 2);
    g->addWidget(QZ_TextEdit_Complemento, 3, 3);
    g->addWidget(QZ_TextEdit_Bairro, 4, 0, 1, 2);
    g->addWidget(PnlValidadorCEP, 4, 2);
    g->addWidget(QZ_CheckBox_PessoaDesconhecida, 4, 3);
    // The places two by row, so the page is read without scrolling.
    g->addWidget(PnlPesquisaCidadeRes, 5, 0, 1, 2);
    g->addWidget(PnlPesquisaNaturalidade, 5, 2, 1, 2);
    g->addWidget(PnlPesquisaNacionalidade, 6, 0, 1, 2);
    g->addWidget(QZ_TextEdit_NomeConjuge, 6, 2, 1, 2);
    g->addWidget(PgCntrlIdent, 7, 0, 1, 4);
    // Row 7 holds the nested tabs and takes the spare height, so the rows of single-line fields
    // stay close together.
    g->setRowStretch(7, 1);
    return pg;
}

// Builds the sheet with the benefit, the personal documents and the presented certificate. The
// certificate's fields sit in a group of their own, so that they can be closed together when no
// certificate was presented.
QWidget* TFrmRegistroObito::MontaIdentificacao()
{
    QWidget* pg = NovaPagina("TbShtIdentificacao");
    TPagina c(pg);
    // These are the codes FraseBeneficio reads: "A", "B" and "P" each give a sentence, and "N"
    // gives one just when a benefit number is filled. "N" is also the kind for which
    // HabilitaCamposBeneficio closes the three numbers without erasing them.
    QZ_ComboSelecao_TipoBeneficio =
        c.Combo("QZ_ComboSelecao_TipoBeneficio", " Benefício",
                Itens({"A | Aposentado", "B | Beneficiário", "P | Pensionista", "N | Nenhum"}));
    // Three separate fields for up to three benefits; NumerosBeneficio lists those that are
    // filled, in this order.
    QZ_ValidadorDoc_NB_INSS = c.Documento("QZ_ValidadorDoc_NB_INSS", " Nº Benefício 1", moNB);
    QZ_ValidadorDoc_NB_INSS2 = c.Documento("QZ_ValidadorDoc_NB_INSS2", " Nº Benefício 2", moNB);
    QZ_ValidadorDoc_NB_INSS3 = c.Documento("QZ_ValidadorDoc_NB_INSS3", " Nº Benefício 3", moNB);
    QZ_ValidadorDoc_PISPASEP = c.Documento("QZ_ValidadorDoc_PISPASEP", " PIS/PASEP", moPIS);
    QZ_DateEdit_PIS_NIS_Expedicao = c.Data("QZ_DateEdit_PIS_NIS_Expedicao", " Expedição PIS");
    QZ_ValidadorDoc_TitEleitor = c.Documento("QZ_ValidadorDoc_TitEleitor", " Título Eleitor", moTitEleitor);
    QZ_TextEdit_TitEleit_Zona = c.Texto("QZ_TextEdit_TitEleit_Zona", " Zona", "TITULOELEIT_ZONA", ecUpperCase);
    QZ_TextEdit_TitEleit_Secao = c.Texto("QZ_TextEdit_TitEleit_Secao", " Seção", "TITULOELEIT_SECAO", ecUpperCase);
    PnlPesquisaCidEleitor = c.Pesquisa("PnlPesquisaCidEleitor", " Cidade do Título");
    QZ_TextEdit_Passaporte_Cadastro =
        c.Texto("QZ_TextEdit_Passaporte_Cadastro", " Passaporte", "PASSAPORTE", ecUpperCase);
    QZ_DateEdit_Passaporte_Exp_Cadastro = c.Data("QZ_DateEdit_Passaporte_Exp_Cadastro", " Expedição");
    QZ_DateEdit_Passaporte_Valid_Cadastro = c.Data("QZ_DateEdit_Passaporte_Valid_Cadastro", " Validade");
    QZ_ValidadorDoc_CPF = c.Documento("QZ_ValidadorDoc_CPF", " CPF", moCPF);
    QZ_TextEdit_CTPS = c.Texto("QZ_TextEdit_CTPS", " CTPS", "CTPS_NUMERO");
    QZ_TextEdit_CTPS_Serie = c.Texto("QZ_TextEdit_CTPS_Serie", " Série", "CTPS_SERIE", ecUpperCase);
    QZ_ComboSelecao_CTPS_UF = c.Combo("QZ_ComboSelecao_CTPS_UF", " UF", EstadosComVazio());
    QZ_DateEdit_EmissaoCTPS = c.Data("QZ_DateEdit_EmissaoCTPS", " Emissão CTPS");
    QZ_TextEdit_CartaoSaude_Cadastro =
        c.Texto("QZ_TextEdit_CartaoSaude_Cadastro", " Cartão SUS", "CARTAO_SUS", ecUpperCase);
    QZ_ComboSelecao_GrupoSang =
        c.Combo("QZ_ComboSelecao_GrupoSang", " Grupo Sanguíneo",
                Itens({"NI | Não Informado", "A+ | A+", "A- | A-", "B+ | B+", "B- | B-", "O+ | O+", "O- | O-",
                       "AB+ | AB+", "AB- | AB-"}));
    PnlValidadorRG = c.Nomeado(new TPnlValidadorRG(pg), "PnlValidadorRG");
    // The same limit of 14 is set for the declarant's RG, so a change should be made in both
    // places.
    PnlValidadorRG->DefineTamanhoMaxRG(14);
    PnlValidadorRG->setMinimumHeight(26);
    QZ_DateEdit_RG_Exp_Cadastro = c.Data("QZ_DateEdit_RG_Exp_Cadastro", " Expedição RG");
    QZ_ValidadorDoc_CNH = c.Documento("QZ_ValidadorDoc_CNH", " CNH", moCNH);
    QZ_ComboSelecao_CNH_UF = c.Combo("QZ_ComboSelecao_CNH_UF", " UF CNH", EstadosComVazio());
    QZ_DateEdit_CNH_Expedicao = c.Data("QZ_DateEdit_CNH_Expedicao", " Expedição CNH");
    QZ_DateEdit_CNH_Validade = c.Data("QZ_DateEdit_CNH_Validade", " Validade CNH");
    QZ_TextEdit_RNE = c.Texto("QZ_TextEdit_RNE", " RNE", "RNE", ecUpperCase);
    QZ_DateEdit_ValidadeRNE = c.Data("QZ_DateEdit_ValidadeRNE", " Validade RNE");
    // "N", "C" and "O" choose the wording in TextosObito, while "I" yields no certificate text.
    // HabilitaCamposCertidaoIdentificacao treats "I" as the one kind that clears and closes the
    // group, and "C" as the one that opens the marriage date.
    QZ_ComboSelecao_CertIdent = c.Combo("QZ_ComboSelecao_CertIdent", " Certidão Apresentada",
                                        Itens({"N | Nascimento", "C | Casamento", "O | Óbito", "I | Nenhuma"}));
    GrpBxDadosCertidao = c.Nomeado(new QGroupBox(QStringLiteral("Dados da Certidão"), pg), "GrpBxDadosCertidao");
    // Parented to the group, so disabling GrpBxDadosCertidao closes the five fields at once.
    TPagina d(GrpBxDadosCertidao);
    // One letter, a hyphen and four digits, as in "A-0012". The hyphen is part of the text, so it
    // also appears in the book number of the certificate texts.
    QZ_MaskEdit_LivroCertidao = d.Mascara("QZ_MaskEdit_LivroCertidao", " Livro", ">L-0000;1;_");
    // Three digits followed by two letters, with the letters put in upper case, as in "012AB".
    QZ_MaskEdit_FolhaCertidao = d.Mascara("QZ_MaskEdit_FolhaCertidao", " Folha", ">000LL;1;_");
    QZ_MaskEdit_TermoCertidao = d.Mascara("QZ_MaskEdit_TermoCertidao", " Termo", "0000000;1;_");
    PnlPesquisaCartorioCertidao = d.Pesquisa("PnlPesquisaCartorioCertidao", " Cartório");
    QZ_DateEdit_DataCasamento = d.Data("QZ_DateEdit_DataCasamento", " Data Casamento");
    auto* gc = Grade(GrpBxDadosCertidao, 4);
    gc->addWidget(QZ_MaskEdit_LivroCertidao, 0, 0);
    gc->addWidget(QZ_MaskEdit_FolhaCertidao, 0, 1);
    gc->addWidget(QZ_MaskEdit_TermoCertidao, 0, 2);
    gc->addWidget(QZ_DateEdit_DataCasamento, 0, 3);
    gc->addWidget(PnlPesquisaCartorioCertidao, 1, 0, 1, 4);

    QGridLayout* g = Grade(pg, 4);
    g->addWidget(QZ_ComboSelecao_TipoBeneficio, 0, 0);
    g->addWidget(QZ_ValidadorDoc_NB_INSS, 0, 1);
    g->addWidget(QZ_ValidadorDoc_NB_INSS2, 0, 2);
    g->addWidget(QZ_ValidadorDoc_NB_INSS3, 0, 3);
    g->addWidget(QZ_ValidadorDoc_CPF, 1, 0);
    g->addWidget(QZ_ValidadorDoc_PISPASEP, 1, 1);
    g->addWidget(QZ_DateEdit_PIS_NIS_Expedicao, 1, 2);
    g->addWidget(QZ_TextEdit_CartaoSaude_Cadastro, 1, 3);
    // The voter card's zone, section and city follow it on its row.
    auto* titulo = new QHBoxLayout;
    // A nested layout may bring margins of its own; zero keeps this row flush with the grid rows
    // above and below it.
    titulo->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{QZ_ValidadorDoc_TitEleitor, QZ_TextEdit_TitEleit_Zona,
                                                      QZ_TextEdit_TitEleit_Secao})
        titulo->addWidget(w);
    // Stretch 1 gives the city panel the width that the three voter card fields leave over.
    titulo->addWidget(PnlPesquisaCidEleitor, 1);
    g->addLayout(titulo, 2, 0, 1, 4);
    g->addWidget(PnlValidadorRG, 3, 0, 1, 3);
    g->addWidget(QZ_DateEdit_RG_Exp_Cadastro, 3, 3);
    g->addWidget(QZ_TextEdit_CTPS, 4, 0);
    g->addWidget(QZ_TextEdit_CTPS_Serie, 4, 1);
    g->addWidget(QZ_ComboSelecao_CTPS_UF, 4, 2);
    g->addWidget(QZ_DateEdit_EmissaoCTPS, 4, 3);
    g->addWidget(QZ_ValidadorDoc_CNH, 5, 0);
    g->addWidget(QZ_ComboSelecao_CNH_UF, 5, 1);
    g->addWidget(QZ_DateEdit_CNH_Expedicao, 5, 2);
    g->addWidget(QZ_DateEdit_CNH_Validade, 5, 3);
    g->addWidget(QZ_TextEdit_Passaporte_Cadastro, 6, 0);
    g->addWidget(QZ_DateEdit_Passaporte_Exp_Cadastro, 6, 1);
    g->addWidget(QZ_DateEdit_Passaporte_Valid_Cadastro, 6, 2);
    g->addWidget(QZ_ComboSelecao_GrupoSang, 6, 3);
    g->addWidget(QZ_TextEdit_RNE, 7, 0);
    g->addWidget(QZ_DateEdit_ValidadeRNE, 7, 1);
    g->addWidget(QZ_ComboSelecao_CertIdent, 7, 2, 1, 2);
    g->addWidget(GrpBxDadosCertidao, 8, 0, 1, 4);
    // Row 9 is empty. It takes the spare height, so the rows in use stay packed at the top; if a
    // row is added to the sheet, this index has to move down with it.
    g->setRowStretch(9, 1);
    return pg;
}

// Builds one parent's sheet, and each call sets the members of that parent alone. The constructor
// later uses fields of both, so both calls are needed, one with true and one with false.
QWidget* TFrmRegistroObito::MontaGenitor(bool p_Pai)
{
    QWidget* pg = NovaPagina(p_Pai ? "TbShtPai" : "TbShtMae");
    TPagina c(pg);
    QGridLayout* g = Grade(pg, 4);
    if (p_Pai) {
        QZ_TextEdit_Pai_Nome = c.Texto("QZ_TextEdit_Pai_Nome", " Nome do Pai", "NOMEPAI", ecUpperCase);
        QZ_TextEdit_Pai_Profissao = c.Texto("QZ_TextEdit_Pai_Profissao", " Profissão", "PROFISSAOPAI", ecLowerCase);
        // A shorter code list than the deceased's: "5" here means "Desquitado", and there is no
        // consensual union. The mother's list has the same codes with feminine texts, so the two
        // have to be changed together.
        QZ_ComboSelecao_EstadoCivPai = c.Combo(
            "QZ_ComboSelecao_EstadoCivPai", " Estado Civil",
            Itens({"0 | Nada Consta", "1 | Solteiro", "2 | Casado", "3 | Viúvo", "4 | Separado Judicialmente",
                   "5 | Desquitado", "6 | Divorciado", "9 | Ignorado"}));
        PnlPesquisaCidadeResPai = c.Pesquisa("PnlPesquisaCidadeResPai", " Cidade Residência");
        PnlPesquisaNatuPai = c.Pesquisa("PnlPesquisaNatuPai", " Naturalidade");
        g->addWidget(QZ_TextEdit_Pai_Nome, 0, 0, 1, 4);
        g->addWidget(QZ_TextEdit_Pai_Profissao, 1, 0, 1, 2);
        g->addWidget(QZ_ComboSelecao_EstadoCivPai, 1, 2, 1, 2);
        g->addWidget(PnlPesquisaCidadeResPai, 2, 0, 1, 4);
        g->addWidget(PnlPesquisaNatuPai, 3, 0, 1, 4);
    } else {
        QZ_TextEdit_Mae_Nome = c.Texto("QZ_TextEdit_Mae_Nome", " Nome da Mãe", "NOMEMAE", ecUpperCase);
        QZ_TextEdit_Mae_Profissao = c.Texto("QZ_TextEdit_Mae_Profissao", " Profissão", "PROFISSAOMAE", ecLowerCase);
        QZ_ComboSelecao_EstadoCivMae = c.Combo(
            "QZ_ComboSelecao_EstadoCivMae", " Estado Civil",
            Itens({"0 | Nada Consta", "1 | Solteira", "2 | Casada", "3 | Viúva", "4 | Separada Judicialmente",
                   "5 | Desquitada", "6 | Divorciada", "9 | Ignorado"}));
        // Three digits need no thousands point: 3 + 2 / 3 = 3 characters. The father's sheet has
        // no age field, which is why the civil status spans two columns there and one here.
        QZ_ValidadorNum_IdadeMae = c.Numero("QZ_ValidadorNum_IdadeMae", " Idade", 3);
        PnlPesquisaCidadeResMae = c.Pesquisa("PnlPesquisaCidadeResMae", " Cidade Residência");
        PnlPesquisaNatuMae = c.Pesquisa("PnlPesquisaNatuMae", " Naturalidade");
        g->addWidget(QZ_TextEdit_Mae_Nome, 0, 0, 1, 4);
        g->addWidget(QZ_TextEdit_Mae_Profissao, 1, 0, 1, 2);
        g->addWidget(QZ_ComboSelecao_EstadoCivMae, 1, 2);
        g->addWidget(QZ_ValidadorNum_IdadeMae, 1, 3);
        g->addWidget(PnlPesquisaCidadeResMae, 2, 0, 1, 4);
        g->addWidget(PnlPesquisaNatuMae, 3, 0, 1, 4);
    }
    g->setRowStretch(4, 1);
    return pg;
}

// Builds the page on the death itself, from its cause down to the declarant's tabs. Most fields
// limit their length by their column, and the doctors and the establishment have a button beside
// the name for editing the local list it comes from.
QWidget* TFrmRegistroObito::MontaDadosObito()
{
    QWidget* pg = NovaPagina("TbShtDadosObito");
    TPagina c(pg);
    MmCausaObito = c.Memo("MmCausaObito");
    // A plain memo has no caption of its own, unlike the edits, so a separate label is stacked
    // above it further down.
    auto* lblCausa = new QLabel(QStringLiteral("<<< CAUSA DO ÓBITO >>>   *"), pg);
    // Sim marks the panel as mandatory; the funeral home two lines below is left optional.
    PnlPesquisaCidadeObito = c.Pesquisa("PnlPesquisaCidadeObito", " Cidade do Óbito", Sim);
    PnlPesquisaCemiterio = c.Pesquisa("PnlPesquisaCemiterio", " Cemitério", Sim);
    PnlPesquisaFuneraria = c.Pesquisa("PnlPesquisaFuneraria", " Funerária");
    QZ_DateEdit_DataObito = c.Data("QZ_DateEdit_DataObito", " Data Óbito");
    QZ_HoraEdit_HoraObito = c.Hora("QZ_HoraEdit_HoraObito", " Hora Óbito");
    QZ_ComboSelecao_Natimorto = c.Combo("QZ_ComboSelecao_Natimorto", " Natimorto", Itens({"N | Não", "S | Sim"}));
    QZ_ComboSelecao_DurGestacao = c.Combo(
        "QZ_ComboSelecao_DurGestacao", " Duração da Gestação",
        Itens({"1 | Menos de 22 semanas", "2 | De 22 a 27 semanas", "3 | De 28 a 31 semanas", "4 | De 32 a 36 semanas",
               "5 | De 37 a 41 semanas", "6 | 42 e mais semanas", "9 | Ignorado"}));
    // Free text and not a number field, because an age under a day is written as a time: 45
    // minutes show as "00:45".
    QZ_TextEdit_IdadeFalecido = c.Texto("QZ_TextEdit_IdadeFalecido", " Idade", "IDADE");
    QZ_ComboSelecao_UnidadeVida =
        c.Combo("QZ_ComboSelecao_UnidadeVida", " Unidade",
                Itens({"A | Ano(s)", "D | Dia(s)", "H | Hora(s)", "M | Mes(es)", "I | Minuto(s)"}));
    QZ_ComboSelecao_NaturezaObito =
        c.Combo("QZ_ComboSelecao_NaturezaObito", " Natureza", Itens({"1 | Natural", "2 | Violenta"}));
    // Documento sets the mode first and the mask is set after it, so the mask below is the last
    // one applied.
    QZ_ValidadorDoc_DeclaracaoObito = c.Documento("QZ_ValidadorDoc_DeclaracaoObito", " Declaração de Óbito", moDeclObito);
    // The column keeps 12 digits: a longer number of an older form shows and saves whole (the check only warns).
    QZ_ValidadorDoc_DeclaracaoObito->DefineEditMask(QStringLiteral("999999999999;0; "));
    QZ_TextEdit_NomeMedico = c.Texto("QZ_TextEdit_NomeMedico", " Médico", "NOMEMEDICO", ecUpperCase);
    QZ_TextEdit_CRMMedico = c.Texto("QZ_TextEdit_CRMMedico", " CRM", "CRMMEDICO", ecUpperCase);
    BtnManutencaoMedicosCRM = c.BotaoLista("BtnManutencaoMedicosCRM", "Manutenção Cadastro de Médicos");
    QZ_TextEdit_NomeMedico2 = c.Texto("QZ_TextEdit_NomeMedico2", " 2º Médico", "NOMEMEDICO2", ecUpperCase);
    QZ_TextEdit_CRMMedico2 = c.Texto("QZ_TextEdit_CRMMedico2", " CRM", "CRMMEDICO2", ecUpperCase);
    // Both doctor buttons serve the same kind of list but go with different name fields, so each
    // has its own object name and its own click hook.
    BtnManutencaoMedicosCRM2 = c.BotaoLista("BtnManutencaoMedicosCRM2", "Manutenção Cadastro de Médicos");
    // Code "3" is the one LocalObito tests to write "em domicílio: " before the address.
    QZ_ComboSelecao_LocalFalecimento = c.Combo(
        "QZ_ComboSelecao_LocalFalecimento", " Local do Falecimento",
        Itens({"1 | Hospital", "2 | Sem Internação", "3 | Domicílio", "4 | Via Pública", "5 | Outros", "9 | Ignorado"}));
    // Once this is filled, LocalObito writes the establishment first and leaves the complement
    // out; while it is blank the text starts from the address.
    QZ_TextEdit_Estabelecimento =
        c.Texto("QZ_TextEdit_Estabelecimento", " Estabelecimento", "ESTABELECIMENTO_OBITO", ecUpperCase);
    BtnManutEstabelecimento = c.BotaoLista("BtnManutEstabelecimento", "Manutenção Cadastro de Estabelecimentos");
    QZ_TextEdit_EnderecoObito = c.Texto("QZ_TextEdit_EnderecoObito", " Endereço do Óbito", "LOCALOBITO");
    QZ_TextEdit_NumPredioObito = c.Texto("QZ_TextEdit_NumPredioObito", " Número", "NUMPREDIOOBITO");
    QZ_TextEdit_ComplEndObito = c.Texto("QZ_TextEdit_ComplEndObito", " Complemento", "COMPLLOCAL_OBITO", ecUpperCase);
    QZ_TextEdit_BairroObito = c.Texto("QZ_TextEdit_BairroObito", " Bairro", "BAIRROOBITO");
    QZ_CheckBox_Cremado = c.Marca("QZ_CheckBox_Cremado", "Cremação");

    PgCntrlDeclarante = c.Nomeado(new QTabWidget(pg), "PgCntrlDeclarante");
    TbShtDeclarante = MontaDeclarante();
    TbShtObservacao = NovaPagina("TbShtObservacao");
    // The layout added on the next line makes the memo fill the sheet; without it the memo would
    // sit at its default size in a corner.
    MemoObs = TPagina(TbShtObservacao).Memo("MemoObs");
    (new QVBoxLayout(TbShtObservacao))->addWidget(MemoObs);
    PgCntrlDeclarante->addTab(TbShtDeclarante, QStringLiteral(" Declarante"));
    PgCntrlDeclarante->addTab(TbShtObservacao, QStringLiteral(" Observações"));

    // A doctor's or an establishment's name takes what its row leaves: it holds up to 100 characters.
    auto linha = [](std::initializer_list<QWidget*> p_Campos, QWidget* p_Largo) {
        // Made without a parent and handed back. Passing it to addLayout gives it to the grid, so
        // a row that is built must also be added.
        auto* l = new QHBoxLayout;
        l->setContentsMargins(0, 0, 0, 0);
        // The wide field gets stretch 1 and no alignment, since an aligned widget keeps its size
        // hint and would not fill the room. The others stay at their own width on the bottom edge,
        // which lines the small button up with the edits. p_Largo must be one of p_Campos, or no
        // field grows.
        for (QWidget* w : p_Campos)
            l->addWidget(w, w == p_Largo ? 1 : 0, w == p_Largo ? Qt::Alignment() : Qt::AlignBottom);
        return l;
    };
    // Six columns let a row be split in halves, as with the two panels of row 1, or in smaller
    // parts, as with the date, the time and the combos of row 3.
    QGridLayout* g = Grade(pg, 6);
    // The places two by row: the page is read without scrolling.
    auto* causa = new QVBoxLayout;
    causa->setContentsMargins(0, 0, 0, 0);
    causa->addWidget(lblCausa);
    causa->addWidget(MmCausaObito, 1);
    g->addLayout(causa, 0, 0, 1, 6);
    g->addWidget(PnlPesquisaCidadeObito, 1, 0, 1, 3);
    g->addWidget(PnlPesquisaCemiterio, 1, 3, 1, 3);
    g->addWidget(PnlPesquisaFuneraria, 2, 0, 1, 3);
    g->addWidget(QZ_ComboSelecao_LocalFalecimento, 2, 3, 1, 2);
    g->addWidget(QZ_CheckBox_Cremado, 2, 5);
    g->addWidget(QZ_DateEdit_DataObito, 3, 0);
    g->addWidget(QZ_HoraEdit_HoraObito, 3, 1);
    g->addWidget(QZ_ComboSelecao_Natimorto, 3, 2);
    g->addWidget(QZ_ComboSelecao_DurGestacao, 3, 3, 1, 2);
    g->addWidget(QZ_TextEdit_IdadeFalecido, 4, 0);
    g->addWidget(QZ_ComboSelecao_UnidadeVida, 4, 1);
    g->addWidget(QZ_ComboSelecao_NaturezaObito, 4, 2);
    g->addWidget(QZ_ValidadorDoc_DeclaracaoObito, 4, 3, 1, 2);
    // The button stands between the name and the CRM, next to the name that its editor starts
    // from.
    g->addLayout(linha({QZ_TextEdit_NomeMedico, BtnManutencaoMedicosCRM, QZ_TextEdit_CRMMedico}, QZ_TextEdit_NomeMedico),
                 5, 0, 1, 6);
    g->addLayout(
        linha({QZ_TextEdit_NomeMedico2, BtnManutencaoMedicosCRM2, QZ_TextEdit_CRMMedico2}, QZ_TextEdit_NomeMedico2), 6, 0,
        1, 6);
    g->addLayout(linha({QZ_TextEdit_Estabelecimento, BtnManutEstabelecimento}, QZ_TextEdit_Estabelecimento), 7, 0, 1, 5);
    g->addWidget(QZ_TextEdit_EnderecoObito, 8, 0, 1, 3);
    g->addWidget(QZ_TextEdit_NumPredioObito, 8, 3);
    g->addWidget(QZ_TextEdit_ComplEndObito, 8, 4, 1, 2);
    g->addWidget(QZ_TextEdit_BairroObito, 9, 0, 1, 3);
    g->addWidget(PgCntrlDeclarante, 10, 0, 1, 6);
    // Rows 0 and 10, the cause of death and the declarant's tabs, have equal stretch and share the
    // spare height; the rows between them keep their natural height.
    g->setRowStretch(0, 1);
    g->setRowStretch(10, 1);
    return pg;
}

// Builds the sheet of the person who declares the death. Several of its fields have a counterpart
// in the local declarant list, whose entries TextoItemDeclarante shows in the list editor.
QWidget* TFrmRegistroObito::MontaDeclarante()
{
    QWidget* pg = NovaPagina("TbShtDeclarante");
    TPagina c(pg);
    QZ_TextEdit_NomeDeclarante = c.Texto("QZ_TextEdit_NomeDeclarante", " Declarante", "DECLARANTE", ecUpperCase);
    BtnManutDeclarante = c.BotaoLista("BtnManutDeclarante", "Manutenção Cadastro do Declarante");
    PnlValidadorRGDeclarante = c.Nomeado(new TPnlValidadorRG(pg), "PnlValidadorRGDeclarante");
    PnlValidadorRGDeclarante->DefineTamanhoMaxRG(14);
    PnlValidadorRGDeclarante->setMinimumHeight(26);
    QZ_DateEdit_Decl_ExpRG = c.Data("QZ_DateEdit_Decl_ExpRG", " Expedição RG");
    // Two digits and no thousands point: 2 + 1 / 3 = 2 characters.
    QZ_ValidadorNum_DDD_Declarante = c.Numero("QZ_ValidadorNum_DDD_Declarante", " DDD", 2);
    QZ_ValidadorDoc_Fone_Declarante = c.Documento("QZ_ValidadorDoc_Fone_Declarante", " Telefone", moCelular);
    QZ_TextEdit_Decl_Qualificacao =
        c.Texto("QZ_TextEdit_Decl_Qualificacao", " Qualificação", "QUALIFICACAODECLARANTE");
    QZ_TextEdit_Decl_Endereco = c.Texto("QZ_TextEdit_Decl_Endereco", " End./Bairro/Cidade/UF", "ENDERECODECLARANTE");
    QZ_ValidadorDoc_CPF_Declarante = c.Documento("QZ_ValidadorDoc_CPF_Declarante", " CPF", moCPF);
    QZ_ValidadorDoc_Decl_CNH = c.Documento("QZ_ValidadorDoc_Decl_CNH", " CNH", moCNH);
    QZ_ComboSelecao_Decl_CNH_UF = c.Combo("QZ_ComboSelecao_Decl_CNH_UF", " UF CNH", EstadosComVazio());
    QZ_DateEdit_Decl_ExpCNH = c.Data("QZ_DateEdit_Decl_ExpCNH", " Expedição CNH");
    QZ_TextEdit_Decl_CTPSNum = c.Texto("QZ_TextEdit_Decl_CTPSNum", " CTPS", "DECL_CTPS_NUMERO");
    QZ_TextEdit_Decl_CTPSSerie = c.Texto("QZ_TextEdit_Decl_CTPSSerie", " Série", "DECL_CTPS_SERIE", ecUpperCase);
    QZ_ComboSelecao_DECL_CTPS_UF = c.Combo("QZ_ComboSelecao_DECL_CTPS_UF", " UF CTPS", EstadosComVazio());
    QZ_DateEdit_Decl_CTPS_Emissao = c.Data("QZ_DateEdit_Decl_CTPS_Emissao", " Emissão CTPS");
    QGridLayout* g = Grade(pg, 4);
    g->addWidget(QZ_TextEdit_NomeDeclarante, 0, 0, 1, 3);
    // The alignment keeps the button small, right beside the name and level with its edit, instead
    // of letting it spread over the cell.
    g->addWidget(BtnManutDeclarante, 0, 3, Qt::AlignLeft | Qt::AlignBottom);
    g->addWidget(PnlValidadorRGDeclarante, 1, 0, 1, 3);
    g->addWidget(QZ_DateEdit_Decl_ExpRG, 1, 3);
    // The phone, CPF and driving licence share a row: each holds a few characters.
    auto* documentos = new QHBoxLayout;
    // A row of its own inside the grid: six small fields would not fit the four equal columns.
    documentos->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{QZ_ValidadorNum_DDD_Declarante, QZ_ValidadorDoc_Fone_Declarante,
                                                      QZ_ValidadorDoc_CPF_Declarante, QZ_ValidadorDoc_Decl_CNH,
                                                      QZ_ComboSelecao_Decl_CNH_UF, QZ_DateEdit_Decl_ExpCNH})
        documentos->addWidget(w);
    // Gathers the fields at the left; without it the spare width would be spread among them.
    documentos->addStretch(1);
    g->addLayout(documentos, 2, 0, 1, 4);
    g->addWidget(QZ_TextEdit_Decl_CTPSNum, 3, 0);
    g->addWidget(QZ_TextEdit_Decl_CTPSSerie, 3, 1);
    g->addWidget(QZ_ComboSelecao_DECL_CTPS_UF, 3, 2);
    g->addWidget(QZ_DateEdit_Decl_CTPS_Emissao, 3, 3);
    // A qualification of 150 characters: the whole width, its caption above it.
    QZ_TextEdit_Decl_Qualificacao->DefinePosicaoLabel(poslTop);
    g->addWidget(QZ_TextEdit_Decl_Qualificacao, 4, 0, 1, 4);
    g->addWidget(QZ_TextEdit_Decl_Endereco, 5, 0, 1, 4);
    // The empty row under the last field takes the spare height and keeps the fields together at
    // the top.
    g->setRowStretch(6, 1);
    return pg;
}

// Builds the page with the witnesses, the answers on estate and status, the children and the
// signature by request. The constructor's focus rule starts this page at the first witness's name.
QWidget* TFrmRegistroObito::MontaDadosComplementares()
{
    QWidget* pg = NovaPagina("TbShtDadosComplementares");
    TPagina c(pg);
    MmFilhos = c.Memo("MmFilhos");
    MmARogo = c.Memo("MmARogo");
    // Holds just the twin combo. As the combo is a child of the box, enabling or disabling the box
    // is enough to open or close it.
    GBDadosGemeoNatirmorto = c.Nomeado(new QGroupBox(QStringLiteral("Natimorto"), pg), "GBDadosGemeoNatirmorto");
    QZ_ComboSelecao_Gemeo =
        TPagina(GBDadosGemeoNatirmorto)
            .Combo("QZ_ComboSelecao_Gemeo", " Gêmeo",
                   Itens({"1 | Não é Gêmeo", "2 | Gêmeos", "3 | Trigêmeos ou mais", "9 | Ignorado"}));
    (new QVBoxLayout(GBDadosGemeoNatirmorto))->addWidget(QZ_ComboSelecao_Gemeo);
    auto* testemunhas = c.Nomeado(new QGroupBox(QStringLiteral("Testemunhas "), pg), "GrpBxTestemunhas");
    TPagina t(testemunhas);
    auto* gt = Grade(testemunhas, 3);
    // The values fill TCamposTestemunha by position: name, RG/CPF, profession, address, other
    // data. The five have the same type, so swapping two would still compile and would put a
    // caption and a column limit on the wrong field.
    Testemunha1 = {t.Texto("QZ_TextEdit_NomeTest1", " Testemunha 1", "TESTEMUNHA1", ecUpperCase),
                   t.Texto("QZ_TextEdit_RG_CPF_Test1", " RG/CPF", "RGTESTEMUNHA1", ecUpperCase),
                   t.Texto("QZ_TextEdit_ProfTest1", " Profissão", "PROFISSAOTEST1", ecLowerCase),
                   t.Texto("QZ_TextEdit_EnderecoTest1", " Endereço", "ENDERECOTEST1"),
                   t.Texto("QZ_TextEdit_OutrosDadosTest1", " Outros Dados", "DADOSTEST1")};
    Testemunha2 = {t.Texto("QZ_TextEdit_NomeTest2", " Testemunha 2", "TESTEMUNHA2", ecUpperCase),
                   t.Texto("QZ_TextEdit_RG_CPF_Test2", " RG/CPF", "RGTESTEMUNHA2", ecUpperCase),
                   t.Texto("QZ_TextEdit_ProfTest2", " Profissão", "PROFISSAOTEST2", ecLowerCase),
                   t.Texto("QZ_TextEdit_EnderecoTest2", " Endereço", "ENDERECOTEST2"),
                   t.Texto("QZ_TextEdit_OutrosDadosTest2", " Outros Dados", "DADOSTEST2")};
    // First grid row of the current witness. Each one takes four rows, so the first uses rows 0 to
    // 3 and the second rows 4 to 7.
    int linha = 0;
    for (const TCamposTestemunha* w : {&Testemunha1, &Testemunha2}) {
        // The other data and the address hold 120 characters each: a row of their own.
        gt->addWidget(w->Nome, linha, 0, 1, 2);
        // The name spans columns 0 and 1, which leaves column 2 of the same row to the RG/CPF.
        gt->addWidget(w->RG_CPF, linha, 2);
        gt->addWidget(w->Profissao, linha + 1, 0);
        gt->addWidget(w->OutrosDados, linha + 2, 0, 1, 3);
        gt->addWidget(w->Endereco, linha + 3, 0, 1, 3);
        // Must match the number of rows placed above; with a smaller step the second witness would
        // overlap the first.
        linha += 4;
    }
    QZ_ComboSelecao_DeixouBens = c.Combo("QZ_ComboSelecao_DeixouBens", " Deixou Bens", SimNaoIgnorado());
    QZ_ComboSelecao_DeixouTestamento =
        c.Combo("QZ_ComboSelecao_DeixouTestamento", " Deixou Testamento", SimNaoIgnorado());
    QZ_ComboSelecao_DeixouFilhos = c.Combo("QZ_ComboSelecao_DeixouFilhos", " Deixou Filhos", SimNaoIgnorado());
    QZ_ComboSelecao_RacaCor = c.Combo(
        "QZ_ComboSelecao_RacaCor", " Raça/Cor",
        Itens({"1 | Branca", "2 | Preta", "3 | Amarela", "4 | Parda", "5 | Indígena", "9 | Ignorado"}));
    QZ_ComboSelecao_EraReservista = c.Combo("QZ_ComboSelecao_EraReservista", " Era Reservista", SimNaoIgnorado());
    QZ_ComboSelecao_EraEleitor = c.Combo("QZ_ComboSelecao_EraEleitor", " Era Eleitor", SimNaoIgnorado());
    // Captions for the two memos, which have none of their own. Parented to the page, they need no
    // member to keep them.
    auto* lblFilhos = new QLabel(QStringLiteral("Filhos"), pg);
    auto* lblRogo = new QLabel(QStringLiteral("Assina a rogo"), pg);

    QGridLayout* g = Grade(pg, 3);
    g->addWidget(testemunhas, 0, 0, 1, 3);
    g->addWidget(QZ_ComboSelecao_DeixouBens, 1, 0);
    g->addWidget(QZ_ComboSelecao_DeixouTestamento, 1, 1);
    g->addWidget(QZ_ComboSelecao_DeixouFilhos, 1, 2);
    g->addWidget(QZ_ComboSelecao_RacaCor, 2, 0);
    g->addWidget(QZ_ComboSelecao_EraReservista, 2, 1);
    g->addWidget(QZ_ComboSelecao_EraEleitor, 2, 2);
    g->addWidget(lblFilhos, 3, 0, 1, 2);
    // Spans rows 3 and 4 in the last column, beside the children's label and its memo.
    g->addWidget(GBDadosGemeoNatirmorto, 3, 2, 2, 1);
    g->addWidget(MmFilhos, 4, 0, 1, 2);
    g->addWidget(lblRogo, 5, 0, 1, 3);
    g->addWidget(MmARogo, 6, 0, 1, 3);
    // Rows 4 and 6 hold the two memos and share the spare height equally.
    g->setRowStretch(4, 1);
    g->setRowStretch(6, 1);
    return pg;
}
