// The Livro E register form's widgets, their layout, its creation and the
// actions it puts in its menus.
#include "livroe/registro/FrmRegistroLivroE.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/ModeloDataSetMemoria.h"
#include "core/widgets/RegistroFormularios.h"
#include "entries/situacao/FrmSituacaoRegistro.h"
#include "livroe/campos/CamposAcervo.h"
#include "shell/controls/LarguraCampo.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace {

// The field builders need a TLivroECTR while the constructor runs, but gvo_Objeto gets its object
// in FormCreate. This one instance, made on the first call and kept for the program, serves them;
// being const, it carries no entry's data.
const TLivroECTR& Modelo()
{
    static const TLivroECTR modelo;
    return modelo;
}

QStringList SimNaoIgnorado() { return TCamposAcervo::Itens({"S | Sim", "N | Não", "I | Ignorado"}); }

// A read-only grid of whole rows.
QTableView* Grade(QWidget* p_Pai, const char* p_Nome, TDataSetMemoria& p_Dados)
{
    auto* g = new QTableView(p_Pai);
    g->setObjectName(QString::fromLatin1(p_Nome));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The names whole; the last column takes what is left.
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    g->horizontalHeader()->setStretchLastSection(true);
    auto* modelo = new TModeloDataSetMemoria(&p_Dados, g);
    // Titles go by position, so these three fit a dataset that starts with name, CPF and role, as
    // CDSParticipantes does. A dataset with other leading columns must set its own titles
    // afterwards.
    modelo->DefineTitulos({QStringLiteral("Nome"), QStringLiteral("CPF"), QStringLiteral("Participa como")});
    g->setModel(modelo);
    return g;
}

}  // namespace

// Builds the widgets without a record: the kind selector, the four tab pages, the participants
// grid on the search page and the actions, with the signals connected last. The record and the
// types read from the database wait for FormCreate.
TFrmRegistroLivroE::TFrmRegistroLivroE(QWidget* p_Pai)
    : TFrmRegistroCivil(TLivroECTR::Especie(), p_Pai)
{
    setObjectName(QStringLiteral("FrmRegistroLivroE"));
    setWindowTitle(QStringLiteral("Registro Livro E"));
    LblTitulo->setText(QStringLiteral("REGISTRO LIVRO E"));
    QWidget* fundo = ScrlBxFundoTela->widget();

    // The kind and "Selecionar".
    GrpBxTipo = new QGroupBox(fundo);
    GrpBxTipo->setObjectName(QStringLiteral("GrpBxTipo"));
    MontaEscolhaTipo(GrpBxTipo, Modelo());
    RdBtnLivroE->setChecked(true);

    PgCntrlIdent = new QTabWidget(fundo);
    PgCntrlIdent->setObjectName(QStringLiteral("PgCntrlIdent"));
    // Each page builder fills its own slot of Comuns: 0 for Livro E, 1 for birth, 2 for marriage
    // and 3 for death.
    TbShtLivroE = MontaPaginaLivroE();
    TbShtNascimento = MontaPaginaNascimento();
    TbShtCasamento = MontaPaginaCasamento();
    TbShtObito = MontaPaginaObito();
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addWidget(GrpBxTipo);
    coluna->addWidget(PgCntrlIdent, 1);
    AproximaLinhas(fundo);

    // The search page: the row's participants below the grid.
    CDSParticipantesConsulta.DefineCampos({{QStringLiteral("NOME"), TTipoColuna::Texto, 60},
                                           {QStringLiteral("NOME_PARTICIPACAO"), TTipoColuna::Texto, 15},
                                           {QStringLiteral("CODCLIENTE"), TTipoColuna::Inteiro},
                                           {QStringLiteral("PARTICIPACAO"), TTipoColuna::Inteiro}});
    cxGrdParticipantesConsulta = Grade(TbShtConsulta, "cxGrdParticipantesConsulta", CDSParticipantesConsulta);
    // The cast relies on Grade having set a TModeloDataSetMemoria. This dataset has no CPF column,
    // so two titles replace the three from Grade; otherwise the role would stand under "CPF".
    static_cast<TModeloDataSetMemoria*>(cxGrdParticipantesConsulta->model())
        ->DefineTitulos({QStringLiteral("Nome"), QStringLiteral("Participa como")});
    cxGrdParticipantesConsulta->setMaximumHeight(110);
    // Only a box layout can take the grid at its end; with another layout the grid would stay on
    // the page unplaced.
    if (auto* l = qobject_cast<QBoxLayout*>(TbShtConsulta->layout()))
        l->addWidget(cxGrdParticipantesConsulta);

    // Created before MontaAcoes, which puts it in the menu.
    ActnNumeracaoManual = NovaAcao("ActnNumeracaoManual", QStringLiteral("Numeração Manual"));
    ActnNumeracaoManual->setCheckable(true);
    MontaAcoes();

    // The signals are connected after the pages are built, because a QTabWidget emits
    // currentChanged when its first tab goes in, and PgCntrlIdentChange would then run on a
    // half-built form.
    connect(GrupoTipo, &QButtonGroup::idClicked, this, [this] { cxRadioGroupTipoClick(); });
    connect(PgCntrlIdent, &QTabWidget::currentChanged, this, [this] { PgCntrlIdentChange(); });
    AcoesRegistroCivil::Liga(this, cxButtonSelecionar, [this] { cxButtonSelecionarClick(); });
    AcoesRegistroCivil::Liga(this, cxButtonIncluirPart, [this] { cxButtonIncluirPartClick(); });
    AcoesRegistroCivil::Liga(this, cxButtonExcluirPart, [this] { cxButtonExcluirPartClick(); });
    // toggled fires on a change of the check mark made by setChecked as well as by a click, so
    // code that resets the action runs this handler too.
    connect(ActnNumeracaoManual, &QAction::toggled, this, [this] { ActnNumeracaoManualExecute(); });
    QZ_ComboDinamico_TipoRegLivroE->installEventFilter(this);
}

TFrmRegistroLivroE::~TFrmRegistroLivroE()
{
    // The observer holds this form's pointer. Left registered, it would call DSConsultaDataChange
    // on a destroyed object at the next cursor move. The test covers a form destroyed before
    // FormCreate registered it.
    if (m_ObservadorConsulta)
        CDSConsulta().RemoveObservador(m_ObservadorConsulta);
}

void TFrmRegistroLivroE::Registra()
{
    RegistraClasseFormulario<TFrmRegistroLivroE>(QStringLiteral("TFrmRegistroLivroE"));
}

// The cast is unchecked: gvo_Objeto must hold the TLivroECTR that FormCreate puts there. Called
// earlier, this would dereference an empty pointer.
TLivroECTR& TFrmRegistroLivroE::LivroE() const { return static_cast<TLivroECTR&>(*gvo_Objeto); }

// The four pages repeat the same common fields, so they are made here and stored in Comuns under
// the page's number, which is not checked. The suffix keeps the object names apart: with "_N" the
// book number becomes QZ_ValidadorNum_Livro_N.
void TFrmRegistroLivroE::MontaComuns(QWidget* p_Pagina, int p_Tipo, const char* p_Sufixo)
{
    using C = TCamposAcervo;
    TCamposComuns& k = Comuns[p_Tipo];
    // Returns a QByteArray by value, so the pointer from constData() lasts only until the end of
    // the statement that calls it and must not be kept in a variable.
    const auto nome = [p_Sufixo](const char* p_Base) { return QByteArray(p_Base) + p_Sufixo; };
    k.GrpBxLivro = new QGroupBox(QStringLiteral("Livro E"), p_Pagina);
    k.GrpBxLivro->setObjectName(QString::fromLatin1(nome("GrpBxLivro").constData()));
    TCamposAcervo n(k.GrpBxLivro, Modelo());
    k.Livro = n.Numero(nome("QZ_ValidadorNum_Livro").constData(), " Livro", 8);
    k.Folha = n.Numero(nome("QZ_ValidadorNum_Folha").constData(), " Folha", 4);
    k.FrenteVerso = n.Combo(nome("QZ_ComboSelecao_FrenteVerso").constData(), " F/V", C::Itens({"F | Frente", "V | Verso"}));
    k.Termo = n.Numero(nome("QZ_ValidadorNum_Termo").constData(), " Termo", 8);
    auto* gl = new QGridLayout(k.GrpBxLivro);
    gl->addWidget(k.Livro, 0, 0);
    gl->addWidget(k.Folha, 0, 1);
    gl->addWidget(k.FrenteVerso, 0, 2);
    gl->addWidget(k.Termo, 0, 3);
    // Disabling the group disables the four fields inside it, so book, leaf, side and term cannot
    // be typed until the group is enabled again.
    k.GrpBxLivro->setEnabled(false);
    TCamposAcervo p(p_Pagina, Modelo());
    k.Gratuito = p.Marca(nome("QZ_CheckBox_Gratuito").constData(), "Justiça Gratuita");
    k.DataRegistro = p.Data(nome("QZ_DateEdit_DataRegistro").constData(), " Data Registro");
    k.Emolumentos = p.Numero(nome("QZ_ValidadorNum_Emolumentos").constData(), " Emolumentos", 10);
    k.Emolumentos->DefineCasasDecimais(2);
    k.Emolumentos->setMaxLength(16);
    // The memo is made without a caption: ObservacaoAoPe adds a label, and on the death page the
    // tab title serves.
    k.Observacao = p.Memo(nome("MmObservacao").constData());
    k.Modelo = p.Pesquisa(nome("PnlPesquisaModelo").constData(), " Modelo", TiposConsulta::MODELOS_LIVROE, Sim);
}

// Opens a page with the head common to the four kinds and hands its three-column grid back through
// p_Grade. Rows 0 and 1 are taken here, so callers place their own fields from row 2 on.
// Emolumentos and Observacao are built but not placed: each caller must do that itself.
QWidget* TFrmRegistroLivroE::AbrePagina(int p_Tipo, const char* p_Nome, const char* p_Titulo, const char* p_Sufixo,
                                       QGridLayout*& p_Grade)
{
    QWidget* pg = TCamposAcervo::Pagina(PgCntrlIdent, p_Nome, p_Titulo);
    MontaComuns(pg, p_Tipo, p_Sufixo);
    const TCamposComuns& k = Comuns[p_Tipo];
    p_Grade = TCamposAcervo::Grade(pg, 3);
    p_Grade->addWidget(k.GrpBxLivro, 0, 0, 1, 2);
    p_Grade->addWidget(k.DataRegistro, 0, 2, Qt::AlignBottom);
    p_Grade->addWidget(k.Modelo, 1, 0, 1, 2);
    p_Grade->addWidget(k.Gratuito, 1, 2);
    return pg;
}

// Uses two rows: with p_Linha 7 the label goes to row 7 and the memo to row 8, which also takes
// spare height. The grid must already be installed on a widget, since the label's parent comes
// from parentWidget().
void TFrmRegistroLivroE::ObservacaoAoPe(QGridLayout* p_Grade, const TCamposComuns& k, int p_Linha)
{
    p_Grade->addWidget(new QLabel(QStringLiteral("Observação"), p_Grade->parentWidget()), p_Linha, 0, 1, 3);
    p_Grade->addWidget(k.Observacao, p_Linha + 1, 0, 1, 3);
    p_Grade->setRowStretch(p_Linha + 1, 1);
}

QWidget* TFrmRegistroLivroE::MontaPaginaLivroE()
{
    QGridLayout* g = nullptr;
    QWidget* pg = AbrePagina(0, "TbShtLivroE", "Livro E", "_E", g);
    TCamposAcervo c(pg, Modelo());
    PnlPesquisaJuiz = c.Pesquisa("PnlPesquisaJuiz", " Juiz", TiposConsulta::JUIZES);
    // Left empty here; FormCreate fills it from the database through DefineTiposRegistro.
    QZ_ComboDinamico_TipoRegLivroE = c.Combo("QZ_ComboDinamico_TipoRegLivroE", " Tipo de Registro", {});
    QZ_TextEdit_NumeroAutos = c.Texto("QZ_TextEdit_NumeroAutos", " Número dos Autos", "NUMEROAUTOS", ecUpperCase);
    QZ_DateEdit_DataSentenca = c.Data("QZ_DateEdit_DataSentenca", " Data Sentença");
    PnlPesquisaCliente = c.Pesquisa("PnlPesquisaCliente", " Participante", TiposConsulta::PESSOAS);
    QZ_ComboSelecao_Participacao =
        c.Combo("QZ_ComboSelecao_Participacao", " Participa como", TClienteLivroECTR::ItensParticipacao());
    // No role is preselected: the first item is 0, PAI, a real role that a participant could
    // otherwise receive unnoticed.
    QZ_ComboSelecao_Participacao->setCurrentIndex(-1);
    cxButtonIncluirPart = c.Botao("cxButtonIncluirPart", "Incluir Participante");
    cxButtonExcluirPart = c.Botao("cxButtonExcluirPart", "Excluir Participante");
    // The first three columns are the ones Grade gives titles; the codes after them carry the same
    // names as fields of TClienteLivroECTR. NOME_PARTICIPACAO takes 15 characters, enough for the
    // longest role text, INTERDITADO(A), with 14.
    CDSParticipantes.DefineCampos({{QStringLiteral("NOME"), TTipoColuna::Texto, 60},
                                   {QStringLiteral("CPF"), TTipoColuna::Texto, 11},
                                   {QStringLiteral("NOME_PARTICIPACAO"), TTipoColuna::Texto, 15},
                                   {QStringLiteral("PARTICIPACAO"), TTipoColuna::Inteiro},
                                   {QStringLiteral("CODLIVROE"), TTipoColuna::Inteiro},
                                   {QStringLiteral("CODCLIENTE"), TTipoColuna::Inteiro},
                                   {QStringLiteral("CODCLIENTE_1"), TTipoColuna::Inteiro},
                                   {QStringLiteral("SEQUENCIA"), TTipoColuna::Inteiro}});
    cxGrdParticipantes = Grade(pg, "cxGrdParticipantes", CDSParticipantes);
    const TCamposComuns& k = Comuns[0];
    g->addWidget(QZ_TextEdit_NumeroAutos, 2, 0, 1, 2);
    g->addWidget(QZ_DateEdit_DataSentenca, 2, 2);
    g->addWidget(PnlPesquisaJuiz, 3, 0, 1, 2);
    g->addWidget(QZ_ComboDinamico_TipoRegLivroE, 3, 2);
    g->addWidget(k.Emolumentos, 5, 2);
    g->addWidget(PnlPesquisaCliente, 4, 0, 1, 2);
    g->addWidget(QZ_ComboSelecao_Participacao, 4, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cxButtonIncluirPart);
    botoes->addWidget(cxButtonExcluirPart);
    botoes->addStretch(1);
    g->addLayout(botoes, 5, 0, 1, 2);
    g->addWidget(cxGrdParticipantes, 6, 0, 1, 3);
    ObservacaoAoPe(g, k, 7);
    // The memo in row 8 has a stretch of 1, so the participants grid gets about two thirds of the
    // spare height. If rows are inserted above, this number must move with the grid.
    g->setRowStretch(6, 2);
    return pg;
}

QWidget* TFrmRegistroLivroE::MontaPaginaNascimento()
{
    QGridLayout* g = nullptr;
    QWidget* pg = AbrePagina(1, "TbShtNascimento", "Nascimento", "_N", g);
    TCamposAcervo c(pg, Modelo());
    // Qt's default tab order follows the order in which widgets are created, not their grid cells,
    // so moving a field in the grid alone does not move it in the keyboard's path.
    PnlPesquisaEscreventeNasc = c.Pesquisa("PnlPesquisaEscreventeNasc", " Escrevente", TiposConsulta::ESCREVENTES, Sim);
    PnlPesquisaNomeNasc = c.Pesquisa("PnlPesquisaNomeNasc", " Registrado", TiposConsulta::PESSOAS, Sim);
    PnlPesquisaCidadeNasc = c.Pesquisa("PnlPesquisaCidadeNasc", " Cidade", TiposConsulta::CIDADES, Sim);
    // NUMEROAUTOS is also given to QZ_TextEdit_NumeroAutos on the Livro E page: the two pages have
    // separate widgets for one field name, so the object names must differ.
    QZ_TextEdit_NumeroAutosNasc =
        c.Texto("QZ_TextEdit_NumeroAutosNasc", " Número dos Autos", "NUMEROAUTOS", ecUpperCase);
    QZ_DateEdit_DataSentencaNasc = c.Data("QZ_DateEdit_DataSentencaNasc", " Data Sentença");
    QZ_DateEdit_DataNascimento = c.Data("QZ_DateEdit_DataNascimento", " Data Nascimento");
    QZ_HoraEdit_HoraNascimento = c.HoraValidada("QZ_HoraEdit_HoraNascimento", " Hora");
    QZ_TextEdit_LocalNascimento = c.Texto("QZ_TextEdit_LocalNascimento", " Local", "NOMELOCAL", ecUpperCase);
    QZ_TextEdit_DeclaranteNasc = c.Texto("QZ_TextEdit_DeclaranteNasc", " Declarante", "DECLARANTE", ecUpperCase);
    const TCamposComuns& k = Comuns[1];
    g->addWidget(PnlPesquisaEscreventeNasc, 2, 0, 1, 2);
    g->addWidget(k.Emolumentos, 2, 2);
    g->addWidget(PnlPesquisaNomeNasc, 3, 0, 1, 3);
    g->addWidget(QZ_TextEdit_NumeroAutosNasc, 4, 0, 1, 2);
    g->addWidget(QZ_DateEdit_DataSentencaNasc, 4, 2);
    g->addWidget(QZ_TextEdit_LocalNascimento, 5, 0, 1, 2);
    g->addWidget(QZ_DateEdit_DataNascimento, 5, 2);
    g->addWidget(PnlPesquisaCidadeNasc, 6, 0, 1, 2);
    g->addWidget(QZ_HoraEdit_HoraNascimento, 6, 2);
    g->addWidget(QZ_TextEdit_DeclaranteNasc, 7, 0, 1, 3);
    ObservacaoAoPe(g, k, 8);
    return pg;
}

// Own fields fill rows 2 to 10 and the observation rows 11 and 12. Each new name stands directly
// under its person: the groom in 4 and 5, the bride in 6 and 7.
QWidget* TFrmRegistroLivroE::MontaPaginaCasamento()
{
    using C = TCamposAcervo;
    QGridLayout* g = nullptr;
    QWidget* pg = AbrePagina(2, "TbShtCasamento", "Casamento", "_C", g);
    TCamposAcervo c(pg, Modelo());
    PnlPesquisaCelebrante = c.Pesquisa("PnlPesquisaCelebrante", " Celebrante", TiposConsulta::JUIZES);
    PnlPesquisaEscreventeCasamento =
        c.Pesquisa("PnlPesquisaEscreventeCasamento", " Escrevente", TiposConsulta::ESCREVENTES, Sim);
    PnlPesquisaNoivo = c.Pesquisa("PnlPesquisaNoivo", " Noivo", TiposConsulta::PESSOAS, Sim);
    PnlPesquisaNoiva = c.Pesquisa("PnlPesquisaNoiva", " Noiva", TiposConsulta::PESSOAS, Sim);
    PnlPesquisaCidadeCasamento = c.Pesquisa("PnlPesquisaCidadeCasamento", " Cidade", TiposConsulta::CIDADES, Sim);
    QZ_DateEdit_DataCasamento = c.Data("QZ_DateEdit_DataCasamento", " Data Casamento");
    QZ_HoraEdit_HoraCasamento = c.HoraValidada("QZ_HoraEdit_HoraCasamento", " Hora");
    QZ_TextEdit_LocalCasamento = c.Texto("QZ_TextEdit_LocalCasamento", " Local", "NOMELOCAL", ecUpperCase);
    QZ_TextEdit_NovoNomeNoivo = c.Texto("QZ_TextEdit_NovoNomeNoivo", " Novo Nome do Noivo", "NOVONOMENOIVO", ecUpperCase);
    QZ_TextEdit_NovoNomeNoiva = c.Texto("QZ_TextEdit_NovoNomeNoiva", " Novo Nome da Noiva", "NOVONOMENOIVA", ecUpperCase);
    QZ_ComboSelecao_TipoCasamento = c.Combo("QZ_ComboSelecao_TipoCasamento", " Tipo",
                                            C::Itens({"C | Civil", "R | Religioso", "U | União Estável"}));
    QZ_ComboSelecao_RegimeBens =
        c.Combo("QZ_ComboSelecao_RegimeBens", " Regime de Bens",
                C::Itens({"CP | Comunhão Parcial de Bens", "CU | Comunhão Universal de Bens",
                          "PF | Participação Final nos Aquestos", "SB | Separação de Bens",
                          "SO | Separação Obrigatória de Bens", "NI | Não Informado"}));
    const TCamposComuns& k = Comuns[2];
    g->addWidget(PnlPesquisaCelebrante, 2, 0, 1, 2);
    g->addWidget(k.Emolumentos, 2, 2);
    g->addWidget(PnlPesquisaEscreventeCasamento, 3, 0, 1, 3);
    g->addWidget(PnlPesquisaNoivo, 4, 0, 1, 3);
    g->addWidget(QZ_TextEdit_NovoNomeNoivo, 5, 0, 1, 3);
    g->addWidget(PnlPesquisaNoiva, 6, 0, 1, 3);
    g->addWidget(QZ_TextEdit_NovoNomeNoiva, 7, 0, 1, 3);
    g->addWidget(QZ_DateEdit_DataCasamento, 8, 0);
    g->addWidget(QZ_HoraEdit_HoraCasamento, 8, 1);
    g->addWidget(QZ_ComboSelecao_TipoCasamento, 8, 2);
    g->addWidget(QZ_TextEdit_LocalCasamento, 9, 0, 1, 2);
    g->addWidget(QZ_ComboSelecao_RegimeBens, 9, 2);
    g->addWidget(PnlPesquisaCidadeCasamento, 10, 0, 1, 3);
    ObservacaoAoPe(g, k, 11);
    return pg;
}

// The main fields go straight on the page, the rest into the tabs of the inner PgCntrlObito. One
// builder serves both by changing its parent with DefinePai, so the order of the calls decides
// where a new widget is created.
QWidget* TFrmRegistroLivroE::MontaPaginaObito()
{
    using C = TCamposAcervo;
    QGridLayout* g = nullptr;
    QWidget* pg = AbrePagina(3, "TbShtObito", "Óbito", "_O", g);
    TCamposAcervo c(pg, Modelo());
    PnlPesquisaEscreventeObito = c.Pesquisa("PnlPesquisaEscreventeObito", " Escrevente", TiposConsulta::ESCREVENTES, Sim);
    PnlPesquisaNomeObito = c.Pesquisa("PnlPesquisaNomeObito", " Falecido", TiposConsulta::PESSOAS, Sim);
    PnlPesquisaCidadeObito = c.Pesquisa("PnlPesquisaCidadeObito", " Cidade", TiposConsulta::CIDADES, Sim);
    MmCausaMorte = c.Memo("MmCausaMorte");
    QZ_DateEdit_DataObito = c.Data("QZ_DateEdit_DataObito", " Data Óbito");
    QZ_HoraEdit_HoraObito = c.HoraValidada("QZ_HoraEdit_HoraObito", " Hora");
    QZ_TextEdit_LocalObito = c.Texto("QZ_TextEdit_LocalObito", " Local", "NOMELOCAL", ecUpperCase);
    QZ_TextEdit_Medico = c.Texto("QZ_TextEdit_Medico", " Médico", "MEDICO", ecUpperCase);
    PgCntrlObito = new QTabWidget(pg);
    PgCntrlObito->setObjectName(QStringLiteral("PgCntrlObito"));
    QWidget* declarante = C::Pagina(PgCntrlObito, "TbShtDeclarante", "Declarante");
    // From here on c creates widgets on this tab, until the next DefinePai. A field meant for the
    // page itself belongs before this line.
    c.DefinePai(declarante);
    QZ_TextEdit_DeclaranteObito = c.Texto("QZ_TextEdit_DeclaranteObito", " Declarante", "DECLARANTE", ecUpperCase);
    auto* gd = C::Grade(declarante, 1);
    gd->addWidget(QZ_TextEdit_DeclaranteObito, 0, 0);
    // The empty row 1 takes the spare height and keeps the field at the top.
    gd->setRowStretch(1, 1);
    QWidget* cemiterio = C::Pagina(PgCntrlObito, "TbShtCemiterio", "Cemitério/Funerária");
    c.DefinePai(cemiterio);
    PnlPesquisaCemiterio = c.Pesquisa("PnlPesquisaCemiterio", " Cemitério", TiposConsulta::CEMITERIOS);
    PnlPesquisaFuneraria = c.Pesquisa("PnlPesquisaFuneraria", " Funerária", TiposConsulta::FUNERARIAS);
    auto* gc = C::Grade(cemiterio, 1);
    gc->addWidget(PnlPesquisaCemiterio, 0, 0);
    gc->addWidget(PnlPesquisaFuneraria, 1, 0);
    gc->setRowStretch(2, 1);
    QWidget* observacao = C::Pagina(PgCntrlObito, "TbShtObservacao", "Observação");
    // MontaComuns created the memo on the page, as for the other kinds; here it moves to a tab of
    // its own. That is why this page does not call ObservacaoAoPe.
    Comuns[3].Observacao->setParent(observacao);
    auto* go = C::Grade(observacao, 1);
    go->addWidget(Comuns[3].Observacao, 0, 0);
    QWidget* complementares = C::Pagina(PgCntrlObito, "TbShtDadosComplementares", "Dados Complementares");
    // The observation tab needed no builder, as its memo already existed, so c still points at the
    // cemetery tab until this call.
    c.DefinePai(complementares);
    MmFilhos = c.Memo("MmFilhos");
    QZ_ComboSelecao_DeixouBens = c.Combo("QZ_ComboSelecao_DeixouBens", " Deixou Bens", SimNaoIgnorado());
    QZ_ComboSelecao_DeixouTestamento =
        c.Combo("QZ_ComboSelecao_DeixouTestamento", " Deixou Testamento", SimNaoIgnorado());
    QZ_ComboSelecao_EraEleitor = c.Combo("QZ_ComboSelecao_EraEleitor", " Era Eleitor", SimNaoIgnorado());
    QZ_ComboSelecao_DeixouFilhos = c.Combo("QZ_ComboSelecao_DeixouFilhos", " Deixou Filhos", SimNaoIgnorado());
    auto* gx = C::Grade(complementares, 2);
    gx->addWidget(QZ_ComboSelecao_DeixouBens, 0, 0);
    gx->addWidget(QZ_ComboSelecao_DeixouTestamento, 0, 1);
    gx->addWidget(QZ_ComboSelecao_EraEleitor, 1, 0);
    gx->addWidget(QZ_ComboSelecao_DeixouFilhos, 1, 1);
    gx->addWidget(new QLabel(QStringLiteral("Relação de Filhos"), complementares), 2, 0, 1, 2);
    gx->addWidget(MmFilhos, 3, 0, 1, 2);

    const TCamposComuns& k = Comuns[3];
    g->addWidget(PnlPesquisaEscreventeObito, 2, 0, 1, 2);
    g->addWidget(k.Emolumentos, 2, 2);
    g->addWidget(PnlPesquisaNomeObito, 3, 0, 1, 3);
    g->addWidget(QZ_DateEdit_DataObito, 4, 0);
    g->addWidget(QZ_HoraEdit_HoraObito, 4, 1);
    g->addWidget(PnlPesquisaCidadeObito, 4, 2);
    g->addWidget(QZ_TextEdit_LocalObito, 5, 0, 1, 3);
    g->addWidget(QZ_TextEdit_Medico, 6, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Causa da Morte"), pg), 7, 0, 1, 3);
    g->addWidget(MmCausaMorte, 8, 0, 1, 3);
    g->addWidget(PgCntrlObito, 9, 0, 1, 3);
    g->setRowStretch(8, 1);
    g->setRowStretch(9, 2);
    return pg;
}

void TFrmRegistroLivroE::MontaAcoes()
{
    // Comes first: the common actions used below, such as ActnControleSIRC, must exist before they
    // are renamed, hidden or put in the menu.
    CriaAcoesRegistro("ControledeenvrioaoSIRC1");
    ActnControleSIRC->setText(QStringLiteral("Controle de envrio ao SIRC"));
    Actn2ViaCertidaoReduzida = NovaAcao("Actn2ViaCertidaoReduzida", QStringLiteral("Gerar 2ª Via Certidão - Reduzida"));
    // What the Livro E has not: no situation, no CRC copy, no whole-text certificate.
    for (QAction* a : {ActnSituacaoRegistro, Actn2ViaCertidaoCRC, ActnCertidaoInteiroTeor})
        a->setVisible(false);

    // The order of these calls is the order of the menu: manual numbering, the four documents, the
    // SIRC control and the acts, with separators between. The three actions hidden above are not
    // added.
    QMenu* m = PopupMenuControle;
    m->addSeparator();
    m->addAction(ActnNumeracaoManual);
    m->addSeparator();
    for (QAction* a : {ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao, Actn2ViaCertidaoReduzida})
        m->addAction(a);
    m->addSeparator();
    m->addAction(ActnControleSIRC);
    m->addSeparator();
    m->addAction(ActnVerAtosPraticados);

    MontaBotoesRegistro({Actn2ViaCertidao, Actn2ViaCertidaoReduzida});

    using AcoesRegistroCivil::Liga;
    const struct {
        QAction* acao;
        TTipoDocumentoLivroE tipo;
    } impressoes[] = {
        {ActnGerarTermo, TTipoDocumentoLivroE::tdTermo},
        {ActnGerarCertidao, TTipoDocumentoLivroE::tdCertidao},
        {Actn2ViaCertidao, TTipoDocumentoLivroE::tdCertidao2Via},
        {Actn2ViaCertidaoReduzida, TTipoDocumentoLivroE::tdCertidaoReduzida},
    };
    // The lambda copies tipo, because i refers to the local table, which is gone by the time an
    // action is triggered.
    for (const auto& i : impressoes)
        Liga(this, i.acao, [this, tipo = i.tipo] { ImprimeDocumentoLivroE(tipo); });
}

// Second stage of the set-up, after the constructor: it creates the record, fills the type combo
// from the database and starts following the search grid. LivroE() can be used only once the
// record is assigned here.
void TFrmRegistroLivroE::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    gv_PermiteConsultaVazia = false;
    gvo_Objeto = std::make_unique<TLivroECTR>();
    // These are the person panels of birth, marriage and death; PnlPesquisaCliente on the Livro E
    // page is not among them.
    for (TPnlPesquisa* p : {PnlPesquisaNomeNasc, PnlPesquisaNoivo, PnlPesquisaNoiva, PnlPesquisaNomeObito})
        ConfiguraConsultaF7(*p, TiposConsulta::PESSOAS);
    // Only active types with a code above 3 are offered: 4 with STATUS 'A' enters the list, 3 does
    // not, whatever its status.
    TCamposAcervo::DefineTiposRegistro(
        *QZ_ComboDinamico_TipoRegLivroE,
        QStringLiteral("SELECT CODREGSENT, DESCRICAO FROM TIPO_REGSENTENCA WHERE STATUS = 'A' AND (CODREGSENT > 3) "
                       "ORDER BY DESCRICAO"));
    // The row's participants follow the grid's cursor, not its loading.
    m_ObservadorConsulta = CDSConsulta().AdicionaObservador([this](TDataSetMemoria::TEvento p_Evento, int) {
        // Other events are ignored. The destructor removes this observer through the handle kept
        // in m_ObservadorConsulta.
        if (p_Evento == TDataSetMemoria::TEvento::Cursor)
            DSConsultaDataChange();
    });
    EstadoAcoesPagina();
}
