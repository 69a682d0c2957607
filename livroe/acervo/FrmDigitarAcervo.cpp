/*
 * Builds the common frame of the archive-typing windows and drives their cycle of typing,
 * validating, saving and clearing. The base class makes the header, the scroll area and the index
 * box; a derived form creates the index fields, adds its own panels through Corpo() and supplies
 * ValidaIndice, GravaEntrada and LimpaTela. A successful save or a confirmed cancel clears the
 * screen and returns the focus to the book, ready for the next entry. The index helpers read the
 * field pointers without testing them, so a derived constructor must create those fields before
 * any of the helpers can run.
 */
#include "livroe/acervo/FrmDigitarAcervo.h"

#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/BotaoNavegacao.h"
#include "livroe/acervo/DigitacaoAcervo.h"
#include "livroe/campos/CamposAcervo.h"
#include "shell/controls/Aparencia.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int LARGURA = 1024;
constexpr int ALTURA = 527;

// The letter of the user's button scheme that these windows know: the
// header is recoloured for any but "A".
QString LetraEsquema()
{
    switch (TInfoConexao::EstiloBotoes) {
    case 2: return QStringLiteral("C");
    case 3: return QStringLiteral("Z");
    default: return QStringLiteral("A");
    }
}

TBotaoNavegacao* Botao(QWidget* p_Pai, const QString& p_Nome, const QString& p_Texto)
{
    auto* b = new TBotaoNavegacao(p_Pai);
    b->setObjectName(p_Nome);
    b->setText(p_Texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // In bold, so that the caption keeps its colour over the lower, darker end of the light scheme.
    QFont fonte = b->font();
    fonte.setBold(true);
    b->setFont(fonte);
    // Measured after the bold font is set, as bold text is wider; the additions leave room around
    // the caption.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(p_Texto) + 40);
    b->setMinimumHeight(b->fontMetrics().height() + 16);
    return b;
}

}  // namespace

// Makes only what the kinds have in common. The virtual methods are reached from the button
// handlers and the first show, not from here, because during this constructor the derived part
// does not exist yet.
TFrmDigitarAcervo::TFrmDigitarAcervo(const QString& p_NomeFormulario, const QString& p_Titulo,
                                     const QString& p_Especie, const QString& p_NomeGravar, QWidget* p_Pai)
    : QWidget(p_Pai)
    , m_Especie(p_Especie)
{
    setObjectName(p_NomeFormulario);
    setWindowTitle(p_Titulo);
    resize(LARGURA, ALTURA);

    PnlCabecalho = new QWidget(this);
    PnlCabecalho->setObjectName(QStringLiteral("PnlCabecalho"));
    LblTitulo = new QLabel(p_Titulo, PnlCabecalho);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont fonte = LblTitulo->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
    LblTitulo->setFont(fonte);
    BtnGravar = Botao(PnlCabecalho, p_NomeGravar, QStringLiteral("Gravar"));
    BtnCancelar = Botao(PnlCabecalho, QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"));
    auto* linha = new QHBoxLayout(PnlCabecalho);
    linha->addWidget(LblTitulo, 1);
    linha->addWidget(BtnGravar);
    linha->addWidget(BtnCancelar);
    const QString letra = LetraEsquema();
    // Done once both buttons are children of the header, as the recolouring is given the header
    // and not the buttons. Scheme "A" keeps the look the buttons were made with.
    if (letra != QLatin1String("A"))
        AplicaCorBotoesNavegacao(PnlCabecalho, letra, nullptr, nullptr);

    ScrlBxFundoTela = new QScrollArea(this);
    ScrlBxFundoTela->setObjectName(QStringLiteral("ScrlBxFundoTela"));
    // Lets the background panel grow with the window; the scroll bars come in when the window is
    // smaller than the panel needs.
    ScrlBxFundoTela->setWidgetResizable(true);
    auto* fundo = new QWidget;
    fundo->setObjectName(QStringLiteral("PnlFundoTela"));
    fundo->setAutoFillBackground(true);
    QPalette p = fundo->palette();
    p.setColor(QPalette::Window, Aparencia::Cor(TUsuarioLogado::CorFundoTela));
    fundo->setPalette(p);
    // The scroll area takes ownership of the panel, which was made without a parent.
    ScrlBxFundoTela->setWidget(fundo);

    GrpBxIndice = new QGroupBox(QStringLiteral("Índice"), fundo);
    GrpBxIndice->setObjectName(QStringLiteral("GrpBxIndice"));
    BtnValidar = new QPushButton(QStringLiteral("Validar"), GrpBxIndice);
    BtnValidar->setObjectName(QStringLiteral("BtnValidar"));
    // The derived form's panels go into this same layout, so they appear below the index box in
    // the order they are added.
    m_Corpo = new QVBoxLayout(fundo);
    m_Corpo->addWidget(GrpBxIndice);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(PnlCabecalho);
    coluna->addWidget(ScrlBxFundoTela, 1);

    // The lambdas call the handlers without the signal's checked argument.
    connect(BtnGravar, &QToolButton::clicked, this, [this] { BtnGravarClick(); });
    connect(BtnCancelar, &QToolButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(BtnValidar, &QPushButton::clicked, this, [this] { BtnValidarClick(); });
}

TFrmDigitarAcervo::~TFrmDigitarAcervo() = default;

void TFrmDigitarAcervo::showEvent(QShowEvent* p_Evento)
{
    QWidget::showEvent(p_Evento);
    // Limits FormShow to the first show; hiding and showing the window again leaves the focus to
    // Qt.
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

QWidget* TFrmDigitarAcervo::CampoLivro() const { return QZ_ValidadorNum_Livro; }

TFrmDigitarAcervo::TNumeracao TFrmDigitarAcervo::Numeracao() const
{
    // The order must match the members of TNumeracao: book, page, term. All three are int, so a
    // swap would compile without complaint.
    return {QZ_ValidadorNum_Livro->GetValueAsInteger(), QZ_ValidadorNum_Folha->GetValueAsInteger(),
            QZ_ValidadorNum_Termo->GetValueAsInteger()};
}

bool TFrmDigitarAcervo::NumeracaoInformada()
{
    const auto [livro, folha, termo] = Numeracao();
    // The namespace must be written out: inside the class the bare name finds this member, which
    // takes no arguments.
    return DigitacaoAcervo::NumeracaoInformada(livro, folha, termo, QZ_ValidadorNum_Livro, QZ_ValidadorNum_Folha,
                                               QZ_ValidadorNum_Termo);
}

bool TFrmDigitarAcervo::IndiceInformado()
{
    return DigitacaoAcervo::IndiceInformado(QZ_ValidadorNum_Livro, QZ_ValidadorNum_Folha, QZ_ValidadorNum_Termo,
                                            QZ_ComboSelecao_FrenteVerso);
}

bool TFrmDigitarAcervo::EntradaNumeravel(QLineEdit* p_Localidade, int& p_CodLocalidade)
{
    return DigitacaoAcervo::EntradaNumeravel(QZ_ValidadorNum_Livro, QZ_ValidadorNum_Folha, QZ_ValidadorNum_Termo,
                                             QZ_ComboSelecao_FrenteVerso, QZ_DateEdit_DataRegistro, p_Localidade,
                                             p_CodLocalidade);
}

void TFrmDigitarAcervo::LimpaNumeracao()
{
    // The cleared value 0 is one that NumeracaoInformada refuses, so a cleared form cannot pass
    // the index check until all three numbers are typed.
    for (TQZ_ValidadorNum* n : {QZ_ValidadorNum_Livro, QZ_ValidadorNum_Folha, QZ_ValidadorNum_Termo})
        n->setText(QStringLiteral("0"));
    QZ_ComboSelecao_FrenteVerso->SetTexto(QStringLiteral("F"), 0);
}

void TFrmDigitarAcervo::Vai(QTabWidget* p_Abas, QWidget* p_Pagina, QWidget* p_Campo)
{
    // The page comes first: a field on a hidden tab cannot show the focus it is given.
    if (p_Abas && p_Pagina)
        p_Abas->setCurrentWidget(p_Pagina);
    if (p_Campo && p_Campo->isEnabled())
        p_Campo->setFocus();
}

QTabWidget* TFrmDigitarAcervo::CaixaSegundaVia(const QString& p_Titulo, QGroupBox*& p_Caixa)
{
    // The box has no parent here. The caller must add it to a layout, as the marriage form does
    // with Corpo(), and it then belongs to that window.
    p_Caixa = new QGroupBox(p_Titulo);
    p_Caixa->setObjectName(QStringLiteral("GrpBxSegundaVia"));
    auto* abas = new QTabWidget(p_Caixa);
    abas->setObjectName(QStringLiteral("PgCntrlSegundaVia"));
    (new QVBoxLayout(p_Caixa))->addWidget(abas);
    return abas;
}

TPnlPesquisa* TFrmDigitarAcervo::PaginaLocalidade(QTabWidget* p_Abas, const TModel& p_Modelo, QWidget*& p_Pagina)
{
    // The page goes out through p_Pagina and the look-up is the return value, so the caller can
    // later bring the tab forward and focus the field with Vai.
    p_Pagina = TCamposAcervo::Pagina(p_Abas, "TbShtLocalidade", "Localidade");
    TPnlPesquisa* localidade = TCamposAcervo(p_Pagina, p_Modelo)
                                   .Pesquisa("PnlPesquisaLocalidadeRegistro", " Localidade de Registro",
                                             TiposConsulta::LOCALIDADES, Sim);
    auto* coluna = new QVBoxLayout(p_Pagina);
    coluna->addWidget(localidade);
    coluna->addStretch(1);
    return localidade;
}

void TFrmDigitarAcervo::FormShow()
{
    if (QWidget* livro = CampoLivro())
        livro->setFocus();
}

void TFrmDigitarAcervo::BtnValidarClick()
{
    // A second click while the probes run would ask their questions twice.
    BtnValidar->setEnabled(false);
    ValidaIndice();
    BtnValidar->setEnabled(true);
}

void TFrmDigitarAcervo::BtnGravarClick()
{
    // GravaEntrada runs first because LimpaTela wipes what was typed. On false nothing is cleared,
    // so the clerk can correct the entry and save again.
    if (!GravaEntrada())
        return;
    DigitacaoAcervo::AvisaGravado();
    LimpaTela();
    go_Operacao = opInclusao;
    FormShow();
}

void TFrmDigitarAcervo::BtnCancelarClick()
{
    if (ExibeMensagem(0, QStringLiteral("Cancelar digitação do Acervo de ") + m_Especie + QStringLiteral("?"),
                      MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    // LimpaTela runs under opConsulta here, whereas after a save it runs under opInclusao. Code
    // that reacts to the fields being cleared can tell the two apart, so the mode must be restored
    // only after the clearing.
    go_Operacao = opConsulta;
    LimpaTela();
    go_Operacao = opInclusao;
    FormShow();
}
