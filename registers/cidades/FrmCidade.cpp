/*
 * Runs the entry screen of a city and keeps its state, country and IBGE code in step.
 * Controller_Para_Tela loads or creates the TCidadeCTR in gvo_Objeto and fills the widgets, and
 * Tela_Para_Controller copies them back. In between, the combo signals adjust the code and the
 * context text its check reads, while eventFilter handles leaving the code field and clicks on the
 * link label. The link opens a search address built from the configured one and the typed city
 * name.
 */
#include "registers/cidades/FrmCidade.h"

#include "core/base/EstadosPaises.h"
#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/cidades/CidadeCTR.h"
#include "registers/cidades/FrmFRPreviewCidade.h"
#include "registers/cidades/ListasCidade.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString COR_LINK = QStringLiteral("color: rgb(0, 43, 85); text-decoration: underline;");
const QString COR_LINK_SOBRE = QStringLiteral("color: blue; text-decoration: underline;");

// Turns each item into a "value | text" pair with equal halves, such as "MS | MS", so what the
// user sees is also what is stored.
QStringList ValoresFixos(const QStringList& p_Itens)
{
    QStringList valores;
    for (const QString& i : p_Itens)
        valores << i + QStringLiteral(" | ") + i;
    return valores;
}

}  // namespace

TFrmCidade::TFrmCidade(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmCidade"));
    setWindowTitle(QStringLiteral("Cidades"));
    QWidget* fundo = ScrlBxFundoTela->widget();
    auto* grade = new QGridLayout;

    QZ_TextEdit_Cidade = new TQZ_TextEdit(fundo);
    QZ_TextEdit_Cidade->setObjectName(QStringLiteral("QZ_TextEdit_Cidade"));
    QZ_TextEdit_Cidade->DefineCharCase(ecUpperCase);
    QZ_TextEdit_Cidade->setMaxLength(40);
    QZ_TextEdit_Cidade->QZ_Label()->setText(QStringLiteral(" Cidade  *"));

    QZ_ComboSelecao_Estado = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Estado->setObjectName(QStringLiteral("QZ_ComboSelecao_Estado"));
    QZ_ComboSelecao_Estado->DefineValues(ValoresFixos(EstadosCidade()));
    QZ_ComboSelecao_Estado->QZ_Label()->setText(QStringLiteral(" Estado  *"));

    QZ_ComboSelecao_Pais = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Pais->setObjectName(QStringLiteral("QZ_ComboSelecao_Pais"));
    QZ_ComboSelecao_Pais->DefineValues(ValoresFixos(PaisesCidade()));
    QZ_ComboSelecao_Pais->QZ_Label()->setText(QStringLiteral(" País *"));

    QZ_ValidadorDoc_CodIBGE = new TQZ_ValidadorDoc(fundo);
    QZ_ValidadorDoc_CodIBGE->setObjectName(QStringLiteral("QZ_ValidadorDoc_CodIBGE"));
    QZ_ValidadorDoc_CodIBGE->DefineEditMask(QStringLiteral("99\\-99999\\-99;0; "));
    QZ_ValidadorDoc_CodIBGE->DefineDOC_Mode(moCOD_IBGE);
    QZ_ValidadorDoc_CodIBGE->QZ_Label()->setText(QStringLiteral(" Código no IBGE*"));

    LblLinkIBGE = new QLabel(QStringLiteral("Clique aqui para consultar código IBGE"), fundo);
    LblLinkIBGE->setObjectName(QStringLiteral("LblLinkIBGE"));
    LblLinkIBGE->setStyleSheet(COR_LINK);
    LblLinkIBGE->setCursor(Qt::PointingHandCursor);

    grade->addWidget(QZ_TextEdit_Cidade, 0, 1, 1, 3);
    grade->addWidget(QZ_ComboSelecao_Estado, 1, 1);
    grade->addWidget(QZ_ComboSelecao_Pais, 2, 1, 1, 2);
    grade->addWidget(QZ_ValidadorDoc_CodIBGE, 3, 1);
    grade->addWidget(LblLinkIBGE, 3, 2);
    // Column 0 is left empty as an indent, and column 3 absorbs the extra width.
    grade->setColumnMinimumWidth(0, 110);
    grade->setColumnStretch(3, 1);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(grade);
    coluna->addStretch(1);

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Cidade"));

    // Connected last on purpose: filling the combos above changes their index, and the handlers
    // use the code field, which did not exist yet when the state combo was filled.
    connect(QZ_ComboSelecao_Estado, &QComboBox::currentIndexChanged, this, [this] { QZ_ComboSelecao_EstadoChange(); });
    connect(QZ_ComboSelecao_Pais, &QComboBox::currentIndexChanged, this, [this] { QZ_ComboSelecao_PaisChange(); });
}

void TFrmCidade::Registra()
{
    RegistraClasseFormulario<TFrmCidade>(QStringLiteral("TFrmCidade"));
    // The listing registers itself under the same text that GeraListagem passes on.
    TfrmFRPreviewCidade::Registra();
}

// Needs gvo_Objeto to hold a TCidadeCTR, since the cast is not checked. The reference is valid
// only until the next assignment to gvo_Objeto.
TCidadeCTR& TFrmCidade::Cidade() const { return static_cast<TCidadeCTR&>(*gvo_Objeto); }

void TFrmCidade::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    gvo_Objeto = std::make_unique<TCidadeCTR>();
}

void TFrmCidade::AtualizaLblEdtCodigo() { LblEdtCodigo->setText(QString::number(Cidade().CODCIDADE)); }

// Returns 0 when the grid has no open dataset, no rows or no CODCIDADE column, so callers need no
// separate test for an empty search.
int TFrmCidade::CodigoSelecionado()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("CODCIDADE"));
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoInteiro() : 0;
}

void TFrmCidade::Controller_Para_Tela()
{
    if (go_Operacao == opEdicao)
        gvo_Objeto = TCidadeCTR::CarregaObjeto(QString::number(CodigoSelecionado()));
    else
        gvo_Objeto = TCidadeCTR::NovoRegistro();
    const TCidadeCTR& c = Cidade();
    AtualizaLblEdtCodigo();
    QZ_TextEdit_Cidade->setText(Apara(c.CIDADE));
    QZ_ComboSelecao_Estado->SetTexto(c.ESTADO, 1);
    QZ_ComboSelecao_Pais->SetTexto(c.PAIS, INDICE_BRASIL);
    // Set after the state combo: a change there runs QZ_ComboSelecao_EstadoChange, which may write
    // the state's two digits into this field. Loading the code last lets the stored one win.
    QZ_ValidadorDoc_CodIBGE->DefineTexto(Apara(c.CODIBGE));
    // Called directly as well, because a combo whose index did not change sends no signal and the
    // context could still belong to the previous city.
    AtualizaAjudaCodigo();
    QZ_TextEdit_Cidade->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmCidade::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TCidadeCTR& c = Cidade();
    // The number on screen for a new city is only provisional, so -1 goes into the object and
    // DefineGeneratorFinal draws the real key.
    c.CODCIDADE = go_Operacao == opInclusao ? -1 : CodigoSelecionado();
    c.CIDADE = Apara(QZ_TextEdit_Cidade->text());
    c.ESTADO = QZ_ComboSelecao_Estado->GetSigla();
    c.PAIS = QZ_ComboSelecao_Pais->currentText();
    c.CODIBGE = Apara(QZ_ValidadorDoc_CodIBGE->Texto());
}

// A code still empty or holding only the state's two digits follows the state.
void TFrmCidade::QZ_ComboSelecao_EstadoChange()
{
    if (!Editando())
        return;
    const QString codigo = Apara(QZ_ValidadorDoc_CodIBGE->Texto());
    // A two-digit code is only the prefix of a state and may be replaced; a longer one was typed
    // or loaded and is kept. For "**" the field is emptied, as no state prefix applies abroad.
    if (codigo.isEmpty() || codigo.size() == 2) {
        const QString uf = QZ_ComboSelecao_Estado->GetSigla();
        QZ_ValidadorDoc_CodIBGE->DefineTexto(uf == TCidadeCTR::ESTADO_EXTERIOR ? QString() : RetornaCodigoIBGEUF(uf));
    }
    AtualizaAjudaCodigo();
}

void TFrmCidade::QZ_ComboSelecao_PaisChange() { AtualizaAjudaCodigo(); }

// The code edit reads the country and state of its own check from here.
void TFrmCidade::AtualizaAjudaCodigo()
{
    // Country and state are joined by "#", as in "BRASIL#MS", so this must be refreshed after
    // either combo changes.
    QZ_ValidadorDoc_CodIBGE->HelpKeyword =
        QZ_ComboSelecao_Pais->currentText() + QLatin1Char('#') + QZ_ComboSelecao_Estado->GetSigla();
}

void TFrmCidade::QZ_ValidadorDoc_CodIBGEExit()
{
    // Typing the code for abroad selects "**" as the state. If that changes the combo, its handler
    // runs too, but the nine-digit code is too long to be replaced there.
    if (Editando() && Apara(QZ_ValidadorDoc_CodIBGE->Texto()) == TCidadeCTR::IBGE_EXTERIOR)
        QZ_ComboSelecao_Estado->SetTexto(TCidadeCTR::ESTADO_EXTERIOR, 0);
}

QUrl TFrmCidade::EnderecoConsultaIBGE(const QString& p_Endereco, const QString& p_Cidade)
{
    QString endereco = Apara(p_Endereco);
    const QString cidade = Apara(p_Cidade);
    const qsizetype shtm = endereco.indexOf(QStringLiteral(".shtm"));
    // Keeps the address up to and including the dot and swaps the extension: "busca.shtm" with the
    // city "SÃO PAULO" becomes "busca.php/?nome=S%C3%83O%20PAULO". With no city typed or no
    // ".shtm" in it, the address stays as configured.
    if (!cidade.isEmpty() && shtm >= 0)
        endereco = endereco.left(shtm + 1) + QStringLiteral("php/?nome=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(cidade));
    return QUrl(endereco, QUrl::TolerantMode);
}

// The browser decides how its window opens.
void TFrmCidade::LblLinkIBGEClick()
{
    const QUrl url = EnderecoConsultaIBGE(TInfoConexao::LinkConsultaCidade, QZ_TextEdit_Cidade->text());
    // With no configured address the browser is not opened, yet the focus still goes to the code
    // field.
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
    QZ_ValidadorDoc_CodIBGE->setFocus();
}

void TFrmCidade::GeraListagem() { CriaListagemNoPainel(QStringLiteral("TfrmFRPreviewCidade")); }

bool TFrmCidade::eventFilter(QObject* o, QEvent* e)
{
    if (o == LblLinkIBGE) {
        if (e->type() == QEvent::Enter)
            LblLinkIBGE->setStyleSheet(COR_LINK_SOBRE);
        else if (e->type() == QEvent::Leave)
            LblLinkIBGE->setStyleSheet(COR_LINK);
        else if (e->type() == QEvent::MouseButtonRelease)
            LblLinkIBGEClick();
    } else if (o == QZ_ValidadorDoc_CodIBGE && e->type() == QEvent::FocusOut) {
        // A filter sees the event before its target does, so the state is adjusted before the
        // field handles losing the focus. The event is then passed on and not consumed.
        QZ_ValidadorDoc_CodIBGEExit();
    }
    return TFrmCadastro::eventFilter(o, e);
}
