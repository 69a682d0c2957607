/*
 * Edits the security levels on top of the general record form TFrmCadastro, which calls the
 * overridden steps. Controller_Para_Tela loads the level selected in the query into gvo_Objeto and
 * shows it; Tela_Para_Controller writes the screen back into that object. Supervisor types appear
 * as a tickable list but are stored as a string of letters, so the helpers convert between the
 * two. Levels can only be altered, never added, and only by a system administrator.
 */
#include "users/liberacao/FrmNivelSeguranca.h"

#include "core/state/UsuarioLogado.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/RegistroFormularios.h"
#include "users/liberacao/UC_NivelSegurancaCTR.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const QString TEXTO_VAZIO = QStringLiteral("< Selecione >");

// The cast holds because the constructor gives the combo box a QStandardItemModel; replacing it
// with another kind of model would break every helper that uses it.
QStandardItemModel* Modelo(const QComboBox* p_Combo)
{
    return static_cast<QStandardItemModel*>(p_Combo->model());
}

}  // namespace

TFrmNivelSeguranca::TFrmNivelSeguranca(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmNivelSeguranca"));
    setWindowTitle(QStringLiteral("Nível de Segurança"));
    QWidget* fundo = ScrlBxFundoTela->widget();

    GrpBxDados = new QGroupBox(QStringLiteral(" Dados do Nível de Segurança "), fundo);
    GrpBxDados->setObjectName(QStringLiteral("GrpBxDados"));
    EdtFormulario = new QLineEdit(GrpBxDados);
    EdtFormulario->setObjectName(QStringLiteral("EdtFormulario"));
    EdtFormulario->setEnabled(false);
    EdtDescricao = new QLineEdit(GrpBxDados);
    EdtDescricao->setObjectName(QStringLiteral("EdtDescricao"));
    EdtDescricao->setEnabled(false);
    ChkBxPedeSenha = new QCheckBox(QStringLiteral(" Pedir senha"), GrpBxDados);
    ChkBxPedeSenha->setObjectName(QStringLiteral("ChkBxPedeSenha"));
    ChkBxJustifica = new QCheckBox(QStringLiteral(" Necessita justificativa"), GrpBxDados);
    ChkBxJustifica->setObjectName(QStringLiteral("ChkBxJustifica"));
    CmbBxSupervisor = new QComboBox(GrpBxDados);
    CmbBxSupervisor->setObjectName(QStringLiteral("CmbBxSupervisor"));
    auto* modelo = new QStandardItemModel(CmbBxSupervisor);
    CmbBxSupervisor->setModel(modelo);
    // An editable combo box has a text field, which is used here to show all ticked names at once.
    // Making that field read-only keeps the user from typing into it.
    CmbBxSupervisor->setEditable(true);
    CmbBxSupervisor->lineEdit()->setReadOnly(true);
    CmbBxSupervisor->lineEdit()->setPlaceholderText(TEXTO_VAZIO);
    for (const QString& tipo : TUC_NivelSegurancaCTR::CarregaTipoSupervisor()) {
        auto* item = new QStandardItem(tipo);
        // The entries can be ticked but not selected, since several types may apply to one level
        // and no single current entry has a meaning.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        modelo->appendRow(item);
    }
    // Runs for ticks made by the user and for those set by MarcaTipo, so the text always follows
    // the list.
    connect(modelo, &QStandardItemModel::itemChanged, this, [this] { AtualizaTextoSupervisor(); });

    auto* grade = new QGridLayout(GrpBxDados);
    grade->addWidget(new QLabel(QStringLiteral("Formulário"), GrpBxDados), 0, 0);
    grade->addWidget(EdtFormulario, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Descrição"), GrpBxDados), 1, 0);
    grade->addWidget(EdtDescricao, 1, 1);
    grade->addWidget(ChkBxPedeSenha, 2, 1);
    grade->addWidget(ChkBxJustifica, 3, 1);
    grade->addWidget(new QLabel(QStringLiteral("Supervisor"), GrpBxDados), 4, 0);
    grade->addWidget(CmbBxSupervisor, 4, 1);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addWidget(GrpBxDados);
    coluna->addStretch(1);

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Nível de Segurança"));
}

void TFrmNivelSeguranca::Registra()
{
    RegistraClasseFormulario<TFrmNivelSeguranca>(QStringLiteral("TFrmNivelSeguranca"));
}

// The cast relies on gvo_Objeto holding a TUC_NivelSegurancaCTR, which FormCreate and
// Controller_Para_Tela put there. It must not be called before FormCreate, when there is no such
// object to dereference.
TUC_NivelSegurancaCTR& TFrmNivelSeguranca::Nivel() const
{
    return static_cast<TUC_NivelSegurancaCTR&>(*gvo_Objeto);
}

void TFrmNivelSeguranca::FormCreate(QObject* Sender)
{
    // Only the system's administrators alter levels.
    ActnAlterar->setEnabled(TUsuarioLogado::AdministradorSistema);
    TFrmCadastro::FormCreate(Sender);
    gvo_Objeto = std::make_unique<TUC_NivelSegurancaCTR>();
    // Names the server method and provider for the base form's query. CodigoSelecionado and
    // TextoSelecionado later read its selected row.
    gv_Consulta_ServerClassName = QStringLiteral("TDMServer");
    gv_Consulta_ServerMethodName = QStringLiteral("TDMServer.ConsultaSQLNivelSeguranca");
    gv_Consulta_ProviderName = QStringLiteral("DSP_UC_NIVELSEGURANCA");
}

// The base runs first, so whatever it does to the include action and its button is overridden
// here.
void TFrmNivelSeguranca::FormShow(QObject* Sender)
{
    TFrmCadastro::FormShow(Sender);
    ActnIncluir->setVisible(false);
    ActnIncluir->setEnabled(false);
    btnActnIncluir->setVisible(false);
}

// Repeats at the operation itself what the disabled actions already express: inclusion is refused
// for everyone, and any other operation needs a system administrator.
bool TFrmNivelSeguranca::LiberadoIncluirAlterar(TOperacao p_Operacao)
{
    if (p_Operacao == opInclusao)
        return false;
    return TUsuarioLogado::AdministradorSistema;
}

void TFrmNivelSeguranca::AtualizaLblEdtCodigo()
{
    LblEdtCodigo->setText(QString::number(Nivel().CODNIVEL));
}

// The const_cast is needed because CDSConsulta() is not const; the row is only read. If the query
// has no CODNIVEL field, the result is 0.
int TFrmNivelSeguranca::CodigoSelecionado() const
{
    TCampoMemoria* campo = const_cast<TFrmNivelSeguranca*>(this)->CDSConsulta().ProcuraCampo(QStringLiteral("CODNIVEL"));
    return campo ? campo->ComoInteiro() : 0;
}

QString TFrmNivelSeguranca::TextoSelecionado(const char* p_Campo) const
{
    TCampoMemoria* campo =
        const_cast<TFrmNivelSeguranca*>(this)->CDSConsulta().ProcuraCampo(QString::fromLatin1(p_Campo));
    return campo ? campo->ComoTexto() : QString();
}

// findItems matches the whole text by default, so a type not in the list changes nothing.
void TFrmNivelSeguranca::MarcaTipo(const QString& p_Tipo, bool p_Marcado)
{
    const QList<QStandardItem*> itens = Modelo(CmbBxSupervisor)->findItems(p_Tipo);
    for (QStandardItem* item : itens)
        item->setCheckState(p_Marcado ? Qt::Checked : Qt::Unchecked);
}

// Letters follow the order of the list, not the order of ticking: if the first and third rows are
// ticked and their letters are X and Z, the result is "XZ". With nothing ticked it is empty.
QString TFrmNivelSeguranca::LetrasMarcadas() const
{
    QString letras;
    const QStandardItemModel* modelo = Modelo(CmbBxSupervisor);
    for (int i = 0; i < modelo->rowCount(); ++i)
        if (modelo->item(i)->checkState() == Qt::Checked)
            letras += TUC_NivelSegurancaCTR::RetornaLetraTipoSupervisor(modelo->item(i)->text());
    return letras;
}

void TFrmNivelSeguranca::AtualizaTextoSupervisor()
{
    QStringList nomes;
    const QStandardItemModel* modelo = Modelo(CmbBxSupervisor);
    for (int i = 0; i < modelo->rowCount(); ++i)
        if (modelo->item(i)->checkState() == Qt::Checked)
            nomes << modelo->item(i)->text();
    // With no type ticked the text is empty, and the placeholder shows instead.
    CmbBxSupervisor->lineEdit()->setText(nomes.join(QStringLiteral(", ")));
}

void TFrmNivelSeguranca::Controller_Para_Tela()
{
    // The level is loaded again by its code, and the new object replaces the previous one, so
    // references taken earlier from Nivel() are no longer valid.
    gvo_Objeto = TUC_NivelSegurancaCTR::CarregaObjeto(QString::number(CodigoSelecionado()));
    const TUC_NivelSegurancaCTR& n = Nivel();
    AtualizaLblEdtCodigo();
    EdtFormulario->setText(n.FORMULARIO);
    EdtDescricao->setText(n.DESCRICAO);
    ChkBxPedeSenha->setChecked(n.PEDESENHA == QLatin1String("S"));
    ChkBxJustifica->setChecked(n.JUSTIFICA == QLatin1String("S"));
    const bool obrigatorio = TUC_NivelSegurancaCTR::NivelObrigatorio(n.CODNIVEL);
    // A mandatory level always asks for password and justification: both boxes are ticked whatever
    // was stored, then locked. A stored "N" thus appears ticked, and saving the screen writes "S".
    if (obrigatorio) {
        ChkBxPedeSenha->setChecked(true);
        ChkBxJustifica->setChecked(true);
    }
    ChkBxPedeSenha->setEnabled(!obrigatorio);
    ChkBxJustifica->setEnabled(!obrigatorio);
    // Goes through every type, not only those of this level, so ticks left from the previously
    // shown level are removed.
    for (const QString& tipo : TUC_NivelSegurancaCTR::CarregaTipoSupervisor())
        MarcaTipo(tipo, n.SUPERVISOR.contains(TUC_NivelSegurancaCTR::RetornaLetraTipoSupervisor(tipo)));
    CmbBxSupervisor->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

// Fills the object from two sources: code, form and description from the selected row, the rest
// from the screen. The base method is called last, when the object is complete.
void TFrmNivelSeguranca::Tela_Para_Controller()
{
    TUC_NivelSegurancaCTR& n = Nivel();
    // The disabled fields are never read: the selected row holds the level.
    n.CODNIVEL = CodigoSelecionado();
    n.FORMULARIO = TextoSelecionado("FORMULARIO");
    n.DESCRICAO = TextoSelecionado("DESCRICAO");
    // Read from the boxes even when they are locked, which is how a mandatory level keeps "S" in
    // both fields.
    n.PEDESENHA = ChkBxPedeSenha->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    n.JUSTIFICA = ChkBxJustifica->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    n.SUPERVISOR = LetrasMarcadas();
    TFrmCadastro::Tela_Para_Controller();
}
