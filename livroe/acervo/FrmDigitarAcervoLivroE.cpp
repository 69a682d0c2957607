// The keying-in form of old Livro E entries: its widgets, their layout and
// the save of one entry with its participants.
#include "livroe/acervo/FrmDigitarAcervoLivroE.h"

#include "acts/memoria/PainelMemoria.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/RegistroFormularios.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "livroe/campos/CamposAcervo.h"
#include "livroe/acervo/DigitacaoAcervo.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <stdexcept>

namespace {

// Turns one index entry of the old paper book, as keyed on the screen, into one TLivroECTR with
// its participants and hands it to DigitacaoAcervo::GravaAcervo. The constructor builds one tab
// page per kind, and FormCreate leaves the form empty with its data disabled until a kind is
// chosen and confirmed. From then on the chosen kind decides everything: the visible page, the
// first name to receive the focus, and the branch of CopiaTela that fills the entry. ValidaIndice
// checks the numbering while it is typed, and GravaEntrada asks about duplicates again before
// saving. The entry in gvo_LivroE is replaced at every save that gets past those checks.
constexpr int PARTICIPACAO_NOIVA = 20;
constexpr int PARTICIPACAO_NOIVO = 21;
// Births and deaths have one person whose role is fixed by the page, as are the roles of bride and
// groom above. Only the Livro E page lets the user choose the participation, so its code comes
// from the combo instead.
constexpr int PARTICIPACAO_REGISTRADO = 30;
constexpr int PARTICIPACAO_FALECIDO = 40;

const TLivroECTR& ModeloLivroE()
{
    // Built on the first call and shared by every field factory of the form. It is separate from
    // gvo_LivroE, so replacing the entry at a save does not touch what the widgets were built
    // from.
    static const TLivroECTR modelo;
    return modelo;
}

// The whole number of a combo's code; p_Padrao when none is chosen.
int CodigoCombo(TQZ_ComboSelecao& p_Combo, int p_Padrao)
{
    // An empty or non-numeric code converts to 0 with ok false, so ok is what tells a real code 0
    // from no choice. "20" gives 20, while no choice gives p_Padrao, for example -1 for the
    // registration type.
    bool ok = false;
    const int codigo = p_Combo.GetSigla().toInt(&ok);
    return ok ? codigo : p_Padrao;
}

}  // namespace

// Everything is created before FormCreate runs, because LimpaTela touches the fields of all four
// pages. The pages must be added in the order Livro E, birth, marriage, death: the handlers use
// IndiceEscolhido directly as a tab index.
TfrmDigitarAcervoLivroE::TfrmDigitarAcervoLivroE(QWidget* p_Pai)
    : TFrmDigitarAcervo(QStringLiteral("frmDigitarAcervoLivroE"), QStringLiteral("DIGITAR ACERVO LIVRO E"),
                        QStringLiteral("Livro E"), QStringLiteral("BtnGravar"), p_Pai)
{
    using C = TCamposAcervo;
    setWindowTitle(QStringLiteral("Digitar Acervo Livro E"));
    BtnGravar->setText(QStringLiteral("Gravar Índice"));
    // The minimum follows the new caption in the button's own font, plus 40 pixels of margin: a
    // caption 90 pixels wide gives a button of at least 130.
    BtnGravar->setMinimumWidth(BtnGravar->fontMetrics().horizontalAdvance(BtnGravar->text()) + 40);

    // Panel "Índice": the kind and "Selecionar".
    MontaEscolhaTipo(GrpBxIndice, ModeloLivroE());

    // The entry's data.
    GrpBxDados = new QGroupBox(QStringLiteral("Dados"));
    GrpBxDados->setObjectName(QStringLiteral("GrpBxDados"));
    TCamposAcervo c(GrpBxDados, ModeloLivroE());
    // As a child of GrpBxDados the button is disabled together with the fields, so the numbering
    // cannot be validated before a kind is confirmed.
    BtnValidar->setParent(GrpBxDados);
    BtnValidar->setText(QStringLiteral("   Validar"));
    BtnValidar->setMinimumWidth(BtnValidar->fontMetrics().horizontalAdvance(BtnValidar->text()) + 24);
    PnlPesquisaModelo = c.Pesquisa("PnlPesquisaModelo", " Modelo", TiposConsulta::MODELOS_LIVROE, Sim);
    QZ_ValidadorNum_Livro = c.Numero("QZ_ValidadorNum_Livro", " Livro E-", 8);
    QZ_ValidadorNum_Folha = c.Numero("QZ_ValidadorNum_Folha", " Folha", 4);
    QZ_ComboSelecao_FrenteVerso = c.Combo("QZ_ComboSelecao_FrenteVerso", " ", C::Itens({"F | Frente", "V | Verso"}));
    QZ_ValidadorNum_Termo = c.Numero("QZ_ValidadorNum_Termo", " Termo", 8);
    QZ_DateEdit_DataRegistro = c.Data("QZ_DateEdit_DataRegistro", " Data do Registro");
    // Must exist before the first page is built, since both C::Pagina and MontaPaginaPessoa are
    // given it as the owner of their pages.
    PgCntrlTipo = new QTabWidget(GrpBxDados);
    PgCntrlTipo->setObjectName(QStringLiteral("PgCntrlTipo"));
    auto* gd = C::Grade(GrpBxDados, 5);
    gd->setVerticalSpacing(12);
    gd->setContentsMargins(9, 22, 9, 9);
    gd->addWidget(QZ_ValidadorNum_Livro, 0, 0);
    gd->addWidget(QZ_ValidadorNum_Folha, 0, 1);
    gd->addWidget(QZ_ComboSelecao_FrenteVerso, 0, 2);
    gd->addWidget(QZ_ValidadorNum_Termo, 0, 3);
    gd->addWidget(BtnValidar, 0, 4);
    gd->addWidget(PnlPesquisaModelo, 1, 0, 1, 4);
    gd->addWidget(QZ_DateEdit_DataRegistro, 1, 4);
    gd->addWidget(PgCntrlTipo, 2, 0, 1, 5);

    // Tab index 0, the page LimpaTela goes back to and the default case of PrimeiroNome.
    TbShtLivroE = C::Pagina(PgCntrlTipo, "TbShtLivroE", "Livro E");
    // From here the factory creates its fields inside this page rather than in GrpBxDados. Each
    // page built with this same factory needs such a call before its first field.
    c.DefinePai(TbShtLivroE);
    PnlPesquisaNome = c.Pesquisa("PnlPesquisaNome", " Nome", TiposConsulta::PESSOAS);
    PnlPesquisaJuiz = c.Pesquisa("PnlPesquisaJuiz", " Juiz", TiposConsulta::JUIZES);
    // Starts with no items; FormCreate fills it from the database before the first LimpaTela
    // selects an index.
    QZ_ComboSelecao_TipoRegistro = c.Combo("QZ_ComboSelecao_TipoRegistro", " Tipo de Registro", {});
    QZ_ComboSelecao_Participacao =
        c.Combo("QZ_ComboSelecao_Participacao", " Participação", TClienteLivroECTR::ItensParticipacao());
    auto* ge = C::Grade(TbShtLivroE, 3);
    ge->setVerticalSpacing(22);
    ge->setContentsMargins(9, 22, 9, 9);
    ge->addWidget(PnlPesquisaNome, 0, 0, 1, 2);
    ge->addWidget(QZ_ComboSelecao_Participacao, 0, 2);
    ge->addWidget(PnlPesquisaJuiz, 1, 0, 1, 2);
    ge->addWidget(QZ_ComboSelecao_TipoRegistro, 1, 2);
    // Row 2 holds no widget and takes all the spare height, which keeps the two rows of fields
    // together at the top of the page.
    ge->setRowStretch(2, 1);

    // Tab index 1. The call also assigns the four member pointers passed by reference, which are
    // unset until it returns.
    TbShtNascimento = MontaPaginaPessoa({"TbShtNascimento", "Nascimento", "PnlPesquisaNomeNascimento",
                                         "QZ_DateEdit_DataNascimento", " Data do Nascimento",
                                         "QZ_HoraEdit_HoraNascimento", "PnlPesquisaCidadeNascimento"},
                                        PnlPesquisaNomeNascimento, QZ_DateEdit_DataNascimento,
                                        QZ_HoraEdit_HoraNascimento, PnlPesquisaCidadeNascimento);

    // Tab index 2. MontaPaginaPessoa worked with a factory of its own, so this one still points at
    // the Livro E page until the next line moves it.
    TbShtCasamento = C::Pagina(PgCntrlTipo, "TbShtCasamento", "Casamento");
    c.DefinePai(TbShtCasamento);
    PnlPesquisaNoivo = c.Pesquisa("PnlPesquisaNoivo", " Noivo", TiposConsulta::PESSOAS);
    PnlPesquisaNoiva = c.Pesquisa("PnlPesquisaNoiva", " Noiva", TiposConsulta::PESSOAS);
    PnlPesquisaCidadeCasamento = c.Pesquisa("PnlPesquisaCidadeCasamento", " Cidade", TiposConsulta::CIDADES);
    QZ_ComboSelecao_TipoCasamento =
        c.Combo("QZ_ComboSelecao_TipoCasamento", " Tipo",
                C::Itens({"C | Civil", "R | Religioso c/ Efeito Civil", "U | União Estável"}));
    // The code before the bar is what CopiaTela reads with GetSigla and puts into REGIMEBENS, so
    // rewording a label leaves the stored value alone while changing a code does not.
    QZ_ComboSelecao_RegimeBens =
        c.Combo("QZ_ComboSelecao_RegimeBens", " Regime de Bens",
                C::Itens({"CP | Comunhão Parcial de Bens", "CU | Comunhão Universal de Bens", "SB | Separação de Bens",
                          "SO | Separação Obrigatória de Bens", "NI | Não Informado",
                          "PF | Participação Final nos Aquestos", "SC | Sem Convenção Antenupcial"}));
    QZ_HoraEdit_HoraCasamento = c.HoraValidada("QZ_HoraEdit_HoraCasamento", " Hora");
    QZ_DateEdit_DataCasamento = c.Data("QZ_DateEdit_DataCasamento", " Data do Casamento");
    auto* gc = C::Grade(TbShtCasamento, 4);
    gc->setVerticalSpacing(22);
    gc->setContentsMargins(9, 22, 9, 9);
    gc->addWidget(PnlPesquisaNoivo, 0, 0, 1, 4);
    gc->addWidget(PnlPesquisaNoiva, 1, 0, 1, 4);
    gc->addWidget(PnlPesquisaCidadeCasamento, 2, 0, 1, 4);
    gc->addWidget(QZ_ComboSelecao_TipoCasamento, 3, 0);
    gc->addWidget(QZ_ComboSelecao_RegimeBens, 3, 1);
    gc->addWidget(QZ_HoraEdit_HoraCasamento, 3, 2);
    gc->addWidget(QZ_DateEdit_DataCasamento, 3, 3);
    gc->setRowStretch(4, 1);

    // Tab index 3, the last page; CopiaTela handles it in its final else branch.
    TbShtObito = MontaPaginaPessoa({"TbShtObito", "Óbito", "PnlPesquisaNomeObito", "QZ_DateEdit_DataObito",
                                    " Data do Óbito", "QZ_HoraEdit_HoraObito", "PnlPesquisaCidadeObito"},
                                   PnlPesquisaNomeObito, QZ_DateEdit_DataObito, QZ_HoraEdit_HoraObito,
                                   PnlPesquisaCidadeObito);

    Corpo()->addWidget(GrpBxDados);
    Corpo()->addStretch(1);

    // idClicked comes from a click and not from setChecked, so LimpaTela, which checks a radio
    // button by code, has to set the tab itself.
    connect(GrupoTipo, &QButtonGroup::idClicked, this, [this] { cxRadioGroupTipoClick(); });
    connect(cxButtonSelecionar, &QPushButton::clicked, this, [this] { cxButtonSelecionarClick(); });
    // The filter goes on the inner edit because that is the widget that receives the focus events,
    // not the panel around it.
    PnlPesquisaModelo->PesquisaComboEdit->installEventFilter(this);
    FormCreate();
}

TfrmDigitarAcervoLivroE::~TfrmDigitarAcervoLivroE() = default;

void TfrmDigitarAcervoLivroE::Registra()
{
    RegistraClasseFormulario<TfrmDigitarAcervoLivroE>(QStringLiteral("TfrmDigitarAcervoLivroE"));
}

// Shared by birth and death, which differ only in names and captions. The page is appended to
// PgCntrlTipo, so the moment of the call decides its tab index. The new widgets are returned
// through the reference parameters and belong to the page, not to the caller.
QWidget* TfrmDigitarAcervoLivroE::MontaPaginaPessoa(const TNomesPaginaPessoa& p_Nomes, TPnlPesquisa*& p_Nome,
                                                    TQZ_DateEdit*& p_Data, TQZ_HoraEdit*& p_Hora,
                                                    TPnlPesquisa*& p_Cidade)
{
    QWidget* pg = TCamposAcervo::Pagina(PgCntrlTipo, p_Nomes.Pagina, p_Nomes.Titulo);
    TCamposAcervo c(pg, ModeloLivroE());
    p_Nome = c.Pesquisa(p_Nomes.Nome, " Nome", TiposConsulta::PESSOAS);
    p_Data = c.Data(p_Nomes.Data, p_Nomes.LegendaData);
    p_Hora = c.HoraValidada(p_Nomes.Hora, " Hora");
    p_Cidade = c.Pesquisa(p_Nomes.Cidade, " Cidade", TiposConsulta::CIDADES);
    auto* g = TCamposAcervo::Grade(pg, 3);
    g->setVerticalSpacing(22);
    g->setContentsMargins(9, 22, 9, 9);
    g->addWidget(p_Nome, 0, 0, 1, 3);
    g->addWidget(p_Data, 1, 0);
    g->addWidget(p_Hora, 1, 1);
    g->addWidget(p_Cidade, 2, 0, 1, 3);
    g->setRowStretch(3, 1);
    return pg;
}

// The order matters: the entry first, so that LivroE() has an object to refer to before any save;
// then the registration types, so that the combo has items when LimpaTela selects its first one.
void TfrmDigitarAcervoLivroE::FormCreate()
{
    gvo_LivroE = std::make_unique<TLivroECTR>();
    // Only the types whose STATUS is 'A' are offered for new entries.
    TCamposAcervo::DefineTiposRegistro(
        *QZ_ComboSelecao_TipoRegistro,
        QStringLiteral("SELECT CODREGSENT, DESCRICAO FROM TIPO_REGSENTENCA WHERE STATUS = 'A' "));
    LimpaTela();
    go_Operacao = opInclusao;
}

// While the data group is disabled a setFocus on the book would have no effect, so the radio group
// is returned instead. The cast gives both arms of the conditional one pointer type.
QWidget* TfrmDigitarAcervoLivroE::CampoLivro() const
{
    // Until the kind is chosen the book cannot take the focus.
    return GrpBxDados->isEnabled() ? static_cast<QWidget*>(QZ_ValidadorNum_Livro) : cxRadioGroupTipo;
}

// Only brings the page of the kind to the front. The data stays disabled and the other tabs stay
// visible until the choice is confirmed.
void TfrmDigitarAcervoLivroE::cxRadioGroupTipoClick()
{
    PgCntrlTipo->setCurrentIndex(IndiceEscolhido());
}

// Locks the kind for the rest of the entry; LimpaTela is what unlocks it. This keeps the page
// being filled and the kind read by CopiaTela the same.
void TfrmDigitarAcervoLivroE::HabilitaPaginaDoTipo()
{
    cxRadioGroupTipo->setEnabled(false);
    cxButtonSelecionar->setEnabled(false);
    GrpBxDados->setEnabled(true);
    const int atual = IndiceEscolhido();
    // With the marriage chosen (index 2), tabs 0, 1 and 3 are hidden and disabled and only 2
    // remains usable.
    for (int i = 0; i < PgCntrlTipo->count(); ++i) {
        PgCntrlTipo->setTabVisible(i, i == atual);
        PgCntrlTipo->widget(i)->setEnabled(i == atual);
    }
    // Set after the loop because hiding the current tab makes Qt move to another one.
    PgCntrlTipo->setCurrentIndex(atual);
}

void TfrmDigitarAcervoLivroE::cxButtonSelecionarClick()
{
    HabilitaPaginaDoTipo();
    // Has to follow HabilitaPaginaDoTipo: a widget inside a disabled group cannot take the focus.
    QZ_ValidadorNum_Livro->setFocus();
}

// The cases follow the tab order. A marriage leads to the groom, the top field of its page, and
// index 0 falls to the default.
TPnlPesquisa* TfrmDigitarAcervoLivroE::PrimeiroNome() const
{
    switch (IndiceEscolhido()) {
    case 1: return PnlPesquisaNomeNascimento;
    case 2: return PnlPesquisaNoivo;
    case 3: return PnlPesquisaNomeObito;
    default: return PnlPesquisaNome;
    }
}

bool TfrmDigitarAcervoLivroE::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    // Only a forward Tab is redirected. Shift+Tab and the mouse carry other focus reasons and go
    // where the user sent them. The type test stands before the cast because only focus events may
    // be read as QFocusEvent. The event still goes on to the base filter.
    if (p_Objeto == PnlPesquisaModelo->PesquisaComboEdit && p_Evento->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(p_Evento)->reason() == Qt::TabFocusReason)
        PrimeiroNome()->PesquisaComboEdit->setFocus();
    return TFrmDigitarAcervo::eventFilter(p_Objeto, p_Evento);
}

// Returns the form to the state before a kind is chosen, undoing HabilitaPaginaDoTipo. The fields
// of all four pages are emptied, not just the visible ones, so that nothing from one kind waits on
// a hidden page.
void TfrmDigitarAcervoLivroE::LimpaTela()
{
    LimpaNumeracao();
    cxRadioGroupTipo->setEnabled(true);
    cxButtonSelecionar->setEnabled(true);
    // A default TDateTime stands for no date; CopiaTela tests for it as value 0 when it decides
    // whether to build the matrícula.
    for (TQZ_DateEdit* d : {QZ_DateEdit_DataRegistro, QZ_DateEdit_DataNascimento, QZ_DateEdit_DataCasamento,
                            QZ_DateEdit_DataObito})
        d->DefineData(TDateTime());
    for (TQZ_HoraEdit* h : {QZ_HoraEdit_HoraNascimento, QZ_HoraEdit_HoraCasamento, QZ_HoraEdit_HoraObito})
        h->clear();
    for (TPnlPesquisa* p : {PnlPesquisaModelo, PnlPesquisaNome, PnlPesquisaJuiz, PnlPesquisaNomeNascimento,
                            PnlPesquisaCidadeNascimento, PnlPesquisaNoivo, PnlPesquisaNoiva, PnlPesquisaCidadeCasamento,
                            PnlPesquisaNomeObito, PnlPesquisaCidadeObito})
        p->MostraDados(QString());
    for (TQZ_ComboSelecao* c : {QZ_ComboSelecao_Participacao, QZ_ComboSelecao_TipoRegistro,
                                QZ_ComboSelecao_TipoCasamento, QZ_ComboSelecao_RegimeBens})
        c->setCurrentIndex(0);
    RdBtnLivroE->setChecked(true);
    // The tabs hidden for the last entry come back, so that clicking through the kinds can show
    // each page again.
    for (int i = 0; i < PgCntrlTipo->count(); ++i) {
        PgCntrlTipo->setTabVisible(i, true);
        PgCntrlTipo->widget(i)->setEnabled(true);
    }
    PgCntrlTipo->setCurrentIndex(0);
    // Besides locking the fields, this makes CampoLivro answer with the radio group, so the next
    // entry begins with the choice of kind.
    GrpBxDados->setEnabled(false);
}

// Stops at the first check that fails: numbering missing, numbering not valid, then numbering
// already in use. Only when all pass does the focus move on to the model.
void TfrmDigitarAcervoLivroE::ValidaIndice()
{
    if (!NumeracaoInformada())
        return;
    const auto [livro, folha, termo] = Numeracao();
    if (!TLivroECTR::NumeracaoLivroFolhaTermoValida(livro, folha, termo))
        return;
    // True means do not go on with this numbering, both here and in GravaEntrada; only the
    // question put to the user differs.
    if (TLivroECTR::RegistroDuplicado(livro, folha, termo, QStringLiteral("Continuar assim mesmo?")))
        QZ_ValidadorNum_Livro->setFocus();
    else
        PnlPesquisaModelo->PesquisaComboEdit->setFocus();
}

// Fails in two ways, both with the focus back on the hour: the widget rejects its content, or the
// text cannot be converted and a message is shown. On false the entry is only partly filled, and
// CopiaTela passes the false on so that it is not saved.
bool TfrmDigitarAcervoLivroE::CopiaHora(TQZ_HoraEdit& p_Hora)
{
    TLivroECTR& o = *gvo_LivroE;
    if (!p_Hora.HoraValida(true)) {
        p_Hora.setFocus();
        return false;
    }
    try {
        TRegistroCivilCTR::HoraDaTela(p_Hora.Texto(), o.HORADOCUMENTO, o.HORADOCUMENTO_SET_NULL);
    } catch (const std::runtime_error&) {
        ExibeMensagem(0, QStringLiteral("Hora inválida."), MSG_ERRO);
        p_Hora.setFocus();
        return false;
    }
    return true;
}

// Expects the fresh entry made by GravaEntrada, because each branch writes only the fields of its
// own kind and leaves the others as constructed. Only a bad hour makes it return false, so a Livro
// E act, which has no hour, always gives true.
bool TfrmDigitarAcervoLivroE::CopiaTela()
{
    TLivroECTR& o = *gvo_LivroE;
    const QString tipo = TipoEscolhido();
    const auto [livro, folha, termo] = Numeracao();
    o.TIPODOCUMENTO = tipo;
    o.CODLIVROE = -1;
    o.LIVRO = livro;
    o.FOLHA = folha;
    o.ORDEM = termo;
    o.FRENTEVERSO = QZ_ComboSelecao_FrenteVerso->GetSigla();
    // Read before the matrícula is built, since the date is part of it. Without a registration
    // date the matrícula stays blank.
    o.DATAREGISTRO = QZ_DateEdit_DataRegistro->Data();
    // A negative panel code becomes 0 here: -1 gives 0 and 12 stays 12. The person, judge and city
    // codes below are passed on unclamped.
    o.CODMODELOLIVROE = std::max(0, CodigoPainel(*PnlPesquisaModelo));
    o.CODESCREVENTE = TCartorio::CodEscreventePadrao;
    o.TIPOINCLUSAO = QStringLiteral("M");
    // Null until proven otherwise: the Livro E branch never calls CopiaHora, so its hour stays
    // null.
    o.HORADOCUMENTO = TDateTime();
    o.HORADOCUMENTO_SET_NULL = true;
    // Old books are always the office's own collection: locality 1.
    o.MATRICULA = o.DATAREGISTRO.Valor() == 0
                      ? QString()
                      : RegrasRegistroCivil::MontaMatriculaRegistro(TLivroECTR::Especie(), o.DATAREGISTRO, 1, livro,
                                                                    folha, termo);
    // Participants are added, not replaced, so the list must be empty before a branch appends its
    // own.
    o.ClientLivroE.clear();
    if (tipo == QLatin1String("E")) {
        // This page has no city field, so the city is the office's own; the other kinds take it
        // from their page.
        o.CODCIDADE = DigitacaoAcervo::CidadeDoCartorio();
        o.CODREGSENT = CodigoCombo(*QZ_ComboSelecao_TipoRegistro, -1);
        o.CODJUIZ = CodigoPainel(*PnlPesquisaJuiz);
        // With no participation chosen the code is 0, whereas a missing registration type above is
        // -1.
        o.AdicionaParticipante(CodigoPainel(*PnlPesquisaNome), CodigoCombo(*QZ_ComboSelecao_Participacao, 0), 1);
    } else if (tipo == QLatin1String("N")) {
        o.CODCIDADE = CodigoPainel(*PnlPesquisaCidadeNascimento);
        o.DATADOCUMENTO = QZ_DateEdit_DataNascimento->Data();
        if (!CopiaHora(*QZ_HoraEdit_HoraNascimento))
            return false;
        o.AdicionaParticipante(CodigoPainel(*PnlPesquisaNomeNascimento), PARTICIPACAO_REGISTRADO, 1);
    } else if (tipo == QLatin1String("C")) {
        o.TIPOCASAMENTO = QZ_ComboSelecao_TipoCasamento->GetSigla();
        o.REGIMEBENS = QZ_ComboSelecao_RegimeBens->GetSigla();
        o.DATADOCUMENTO = QZ_DateEdit_DataCasamento->Data();
        o.CODCIDADE = CodigoPainel(*PnlPesquisaCidadeCasamento);
        if (!CopiaHora(*QZ_HoraEdit_HoraCasamento))
            return false;
        // The groom is number 1 and the bride number 2; entries with one person use 1.
        o.AdicionaParticipante(CodigoPainel(*PnlPesquisaNoivo), PARTICIPACAO_NOIVO, 1);
        o.AdicionaParticipante(CodigoPainel(*PnlPesquisaNoiva), PARTICIPACAO_NOIVA, 2);
    } else {
        o.DATADOCUMENTO = QZ_DateEdit_DataObito->Data();
        o.CODCIDADE = CodigoPainel(*PnlPesquisaCidadeObito);
        if (!CopiaHora(*QZ_HoraEdit_HoraObito))
            return false;
        o.AdicionaParticipante(CodigoPainel(*PnlPesquisaNomeObito), PARTICIPACAO_FALECIDO, 1);
    }
    return true;
}

// The duplicate question comes before the old entry is dropped, so declining leaves LivroE() as it
// was. Past that point the former object is destroyed, and a reference obtained earlier from
// LivroE() must not be used.
bool TfrmDigitarAcervoLivroE::GravaEntrada()
{
    if (!NumeracaoInformada())
        return false;
    const auto [livro, folha, termo] = Numeracao();
    if (TLivroECTR::RegistroDuplicado(livro, folha, termo, QStringLiteral("Gravar assim mesmo?")))
        return false;
    // A new entry for every save: nothing of the entry keyed before (a
    // judge, a marriage's regime) is carried into one of another kind.
    gvo_LivroE = std::make_unique<TLivroECTR>();
    if (!CopiaTela())
        return false;
    // Only a plain pointer is passed; gvo_LivroE keeps the ownership, and LivroE() can still be
    // read after the save.
    return DigitacaoAcervo::GravaAcervo({gvo_LivroE.get()});
}
