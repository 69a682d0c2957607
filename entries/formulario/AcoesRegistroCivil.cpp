/*
 * Carries out the actions that the entry forms share: registry number menu, acts for copies,
 * buttons of the query page, SIRC sending marks and document scanning. Handlers are connected
 * through Liga, which turns an exception into a message. The actions on a stored entry work on the
 * current row of the form's query set and refuse when there is none. A change to the database goes
 * in one script with its audit row, and only after it succeeds is the row in the grid brought up
 * to date. Actions, not buttons, hold the enabled state, and the buttons follow them.
 */
#include "entries/formulario/AcoesRegistroCivil.h"

#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/movimento/LivroSigEx.h"
#include "entries/comum/ConsultaRegistro.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "entries/situacao/FrmSituacaoRegistro.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/FactorySQL.h"
#include "core/data/MapaClasse.h"
#include "core/data/Model.h"
#include "core/state/DataServidor.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/CriaComponente.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Processando.h"
#include "documents/ged/DocumentosRegistroGED.h"
#include "documents/word/ModeloWord.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/audit/AuditoriaCadastro.h"
#include "users/audit/Uc_auditoriaCTR.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace {

// The user id that ControleEnvioSIRC turns away.
constexpr int ID_SUPORTE = 999999998;

// A column that the query did not bring reads as empty text, so callers need not test for it.
QString Coluna(TDataSetMemoria& p_Ds, const QString& p_Coluna)
{
    TCampoMemoria* c = p_Ds.ProcuraCampo(p_Coluna);
    return c ? c->ComoTexto() : QString();
}

}  // namespace

// Disables the panel for as long as this object lives, so the destructor gives it back on an early
// return or an exception too. The panel is not owned and must outlive the object.
TRestauraImpressao::TRestauraImpressao(QWidget* p_Painel)
    : m_Painel(p_Painel)
{
    m_Painel->setEnabled(false);
}

// The order matters: the dialog goes first, then pending keys are cleared while the panel is still
// disabled, so that they do not act on its controls once it is enabled again. The panel always
// ends enabled, whatever its state was before.
TRestauraImpressao::~TRestauraImpressao()
{
    Dialogo.reset();
    LimpaBufferTeclado();
    m_Painel->setEnabled(true);
    Progresso.reset();
}

// The dialog belongs to this object. The reference is good until the object is destroyed or this
// method is called again, which replaces the dialog.
TFrmSelExtraiCertidao& TRestauraImpressao::AbreDialogo(QWidget* p_Pai, const QString& p_Gratuito,
                                                       bool p_PermiteGratuito)
{
    Dialogo = std::make_unique<TFrmSelExtraiCertidao>(p_Pai);
    TFrmSelExtraiCertidao& d = *Dialogo;
    d.gv_TipoCargo = tcRegistroCivil;
    d.QZ_CheckBox_Gratuito->setChecked(p_Gratuito == QLatin1String("S"));
    // Without the permission the box is greyed but keeps the mark set above, so an entry already
    // "S" still shows as free of charge.
    d.GrpBxOpcoes->setEnabled(p_PermiteGratuito);
    d.QZ_CheckBox_Gratuito->setEnabled(p_PermiteGratuito);
    return d;
}

namespace AcoesRegistroCivil {

// Adds the three items to the form's copy menu and returns them unconnected; the caller has to
// attach what they do. The form is their parent and deletes them.
TAcoesMatricula MontaMenuMatricula(TFrmCadastro& p_Form)
{
    auto acao = [&p_Form](const char* p_Nome, const QString& p_Texto) {
        auto* a = new QAction(p_Texto, &p_Form);
        a->setObjectName(QString::fromLatin1(p_Nome));
        p_Form.PMnCopiar->addAction(a);
        return a;
    };
    TAcoesMatricula m;
    m.ComEspacos = acao("MnCopiarMatriculacomespacos", QStringLiteral("Copiar Matrícula (com espaços)"));
    m.SemEspacos = acao("MnCopiarMatriculasemespacos", QStringLiteral("Copiar Matrícula (sem espaços)"));
    m.Gerar = acao("MnGerarMatricula", QStringLiteral("Gerar Matrícula"));
    return m;
}

// Looks in each top-level window for the object named ActnMngrPrincipal and, below it, for the
// named action. A window without either is passed over; the answer is null when no window has
// both, so the caller must test it.
QAction* AcaoJanelaPrincipal(const QString& p_Nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QObject* gerente = w->findChild<QObject*>(QStringLiteral("ActnMngrPrincipal")))
            if (auto* a = gerente->findChild<QAction*>(p_Nome))
                return a;
    return nullptr;
}

// Form for a single party: wraps the name in a list of one and hands over to the overload below.
int GeraAtoCopia(TGrupoAtos p_Grupo, const QString& p_TipoLivro, const QString& p_Livro, const QString& p_Folha,
                 const QString& p_Lado, int p_Termo, const QString& p_Gratuito, TTipoValorAto& p_TipoValor,
                 const QString& p_Matricula, const QString& p_Nome, TTabelaRelacionamento p_Tabela, int p_Chave,
                 bool p_PreSelecionado)
{
    return GeraAtoCopia(p_Grupo, p_TipoLivro, p_Livro, p_Folha, p_Lado, p_Termo, p_Gratuito, p_TipoValor, p_Matricula,
                        QStringList{p_Nome}, p_Tabela, p_Chave, p_PreSelecionado);
}

int GeraAtoCopia(TGrupoAtos p_Grupo, const QString& p_TipoLivro, const QString& p_Livro, const QString& p_Folha,
                 const QString& p_Lado, int p_Termo, const QString& p_Gratuito, TTipoValorAto& p_TipoValor,
                 const QString& p_Matricula, const QStringList& p_Partes, TTabelaRelacionamento p_Tabela, int p_Chave,
                 bool p_PreSelecionado)
{
    // The page is padded to three digits and the side joined to it: page "7", side "V" gives
    // "007V". The same text is passed twice below, as the act covers a single page.
    const QString folha = CompletaEsquerda(Apara(p_Folha), 3, QLatin1Char('0')) + Apara(p_Lado);
    return TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
        p_Grupo, DataServidor::Valor(), nullptr, FormataLivroRegistro_SIG_EX(p_TipoLivro, Apara(p_Livro)), folha,
        folha, p_Termo, p_Gratuito, p_TipoValor, tamSecundario, QStringLiteral("N"), p_Matricula, 1, p_Partes,
        Currency(), p_Tabela, p_Chave, p_PreSelecionado, QStringLiteral("N"), QString(), 0, QString());
}

// Checks the print model before any work depends on it. A model that is not located gives false
// with no message from here; one that is located but yields no docx file shows the error.
bool ModeloDeImpressaoPronto(const QString& p_Modelo)
{
    const QString encontrado = LocalizaModeloGratuito(p_Modelo);
    if (encontrado.isEmpty())
        return false;
    QString erro;
    if (ArquivoDocxDoModelo(encontrado, &erro).isEmpty()) {
        ExibeMensagem(0, erro, MSG_ERRO);
        return false;
    }
    return true;
}

// Shows the instructions only; no file is generated here.
void AvisaCertidaoCRC()
{
    ExibeMensagem(0,
                  QStringLiteral("Este procedimento irá gerar um arquivo XML a ser importado\r\nno site do CRC Nacional "
                                 "para emissão de Certidão.\r\nCopie o número do selo gerado e cole no devido campo no "
                                 "site do CRC."),
                  MSG_INFORMACAO);
}

// Tells whether the movement counts as an act of this entry. Numbers above 1 are accepted as they
// are, 0 and below are refused, and number 1 counts only when ATOS_MOV_REG ties it to the entry.
bool AtoDoRegistro(int p_Movimento, const QString& p_ColunaRegistro, int p_Chave)
{
    if (p_Movimento != 1)
        return p_Movimento > 1;
    // The column name goes into the SQL as given, so it must be a real column of ATOS_MOV_REG. A
    // query that cannot be opened counts as not tied.
    auto ligado = TConsultaRegistro::Abre(QStringLiteral("SELECT COUNT(*) AS QTDE FROM ATOS_MOV_REG WHERE "
                                                         "ID_MOVIMENTO = 1 AND ") +
                                          p_ColunaRegistro + QStringLiteral(" = ") + QString::number(p_Chave));
    return ligado && !ligado->Fim() && TConsultaRegistro::Inteiro(*ligado, "QTDE") > 0;
}

// Builds the button row of the query page and ties each button to its action. The list of
// second-copy actions needs at least one item and the three other actions must not be null,
// because they are used without a test.
TBotoesConsulta MontaBotoesConsulta(TFrmCadastro& p_Form, const QList<QAction*>& p_Acoes2Via, QAction* p_Averbacao,
                                    QAction* p_Certidao, QAction* p_Termo, std::function<void()> p_Digitaliza,
                                    std::function<void()> p_Visualiza)
{
    TBotoesConsulta b;
    QWidget* consulta = p_Form.TbShtConsulta;
    b.Painel = new QWidget(consulta);
    b.Painel->setObjectName(QStringLiteral("PnlBotoesConsulta"));
    auto* linha = new QHBoxLayout(b.Painel);
    linha->setContentsMargins(0, 0, 0, 0);
    b.Menu2Via = new QMenu(&p_Form);
    b.Menu2Via->setObjectName(QStringLiteral("PopupMenu2Via"));
    b.Menu2Via->addActions(p_Acoes2Via);
    b.Gerar2ViaCertidao = new QToolButton(b.Painel);
    b.Gerar2ViaCertidao->setObjectName(QStringLiteral("BtnGerar2ViaCertidao"));
    b.Gerar2ViaCertidao->setText(QStringLiteral("Gerar 2ª Via Certidão"));
    b.Gerar2ViaCertidao->setMenu(b.Menu2Via);
    // Splits the button in two: the main part runs the first action of the list and the arrow
    // opens the menu with them all.
    b.Gerar2ViaCertidao->setPopupMode(QToolButton::MenuButtonPopup);
    b.Gerar2ViaCertidao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b.Averbacao = CriaBotao(b.Painel, "BtnAverbacao", QStringLiteral("Averbação"));
    b.GerarCertidao = CriaBotao(b.Painel, "BtnGerarCertidao", QStringLiteral("Gerar Certidão"));
    b.GerarTermo = CriaBotao(b.Painel, "BtnGerarTermo", QStringLiteral("Gerar Termo"));
    b.GED_Digitalizar = CriaBotao(b.Painel, "Btn_GED_Digitalizar", QStringLiteral("Digitalizar "),
                              QStringLiteral("Gestão Eletrônica de Documentos - Digitalizar documentos"));
    b.GED_Visualizar = CriaBotao(b.Painel, "Btn_GED_Visualizar", QStringLiteral("Visualizar"),
                             QStringLiteral("Gestão Eletrônica de Documentos - Visualizar documentos digitalizados"));
    linha->addWidget(b.Gerar2ViaCertidao);
    for (QPushButton* botao : {b.Averbacao, b.GerarCertidao, b.GerarTermo, b.GED_Digitalizar, b.GED_Visualizar})
        linha->addWidget(botao);
    linha->addStretch(1);
    if (auto* l = qobject_cast<QBoxLayout*>(consulta->layout()))
        l->addWidget(b.Painel);
    const std::pair<QAction*, QAbstractButton*> pares[] = {{p_Acoes2Via.value(0), b.Gerar2ViaCertidao},
                                                          {p_Averbacao, b.Averbacao},
                                                          {p_Certidao, b.GerarCertidao},
                                                          {p_Termo, b.GerarTermo}};
    // A click triggers the action instead of the work itself, so menu and button share one
    // handler.
    for (const auto& [acao, botao] : pares) {
        Liga(&p_Form, botao, [acao] { acao->trigger(); });
        SegueAcao(acao, botao);
    }
    // Scanning and viewing have no action behind them, so these two buttons call the given
    // functions directly and their enabled state is left to the caller.
    Liga(&p_Form, b.GED_Digitalizar, std::move(p_Digitaliza));
    Liga(&p_Form, b.GED_Visualizar, std::move(p_Visualiza));
    return b;
}

// Wraps a handler because an exception must not travel through Qt's signal delivery. What derives
// from std::exception is shown as an error message, including the one thrown when the function
// given is empty.
std::function<void()> Guardada(std::function<void()> p_Faz)
{
    return [p_Faz = std::move(p_Faz)] {
        try {
            p_Faz();
        } catch (const std::exception& e) {
            ExibeMensagem(0, QString::fromUtf8(e.what()), MSG_ERRO);
        }
    };
}

// p_Dono is the context of the connection: once it is destroyed the handler is no longer called,
// so the handler may safely use what lives as long as p_Dono.
void Liga(QObject* p_Dono, QAction* p_Acao, std::function<void()> p_Faz)
{
    QObject::connect(p_Acao, &QAction::triggered, p_Dono, Guardada(std::move(p_Faz)));
}

void Liga(QObject* p_Dono, QAbstractButton* p_Botao, std::function<void()> p_Faz)
{
    QObject::connect(p_Botao, &QAbstractButton::clicked, p_Dono, Guardada(std::move(p_Faz)));
}

// Copies the state each time the action reports a change, not at the moment of connecting. The
// button is the context, so the link ends when it is destroyed.
void SegueAcao(QAction* p_Acao, QAbstractButton* p_Botao)
{
    QObject::connect(p_Acao, &QAction::changed, p_Botao, [p_Acao, p_Botao] { p_Botao->setEnabled(p_Acao->isEnabled()); });
}

// The number is expected without spaces: it is copied as it stands, or formatted first when spaces
// are wanted.
void CopiaMatricula(const QString& p_Matricula, bool p_ComEspacos)
{
    QApplication::clipboard()->setText(p_ComEspacos ? FormataMatricula(p_Matricula) : p_Matricula);
}

// Changes one column of the current row so that the grid need not be queried again. Does nothing
// when the column is absent or the set is closed or empty.
void MostraNaGrade(TDataSetMemoria& p_Ds, const QString& p_Coluna, const QString& p_Valor)
{
    TCampoMemoria* c = p_Ds.ProcuraCampo(p_Coluna);
    if (!c || !p_Ds.Ativo() || p_Ds.Vazio())
        return;
    p_Ds.Edita();
    c->DefineValor(p_Valor);
    p_Ds.Grava();
}

void MostraSituacaoNaGrade(TDataSetMemoria& p_Ds, const TFrmSituacaoRegistro& p_Dialogo)
{
    const QString situacao = p_Dialogo.gv_SituacaoRegistro;
    // Only the first letters are compared, so "C" from the dialog equals "CANCELADO" in the grid
    // and the row is left alone. An empty situation means there is nothing to show.
    if (situacao.isEmpty() || situacao.left(1) == Apara(Coluna(p_Ds, QStringLiteral("SITUACAOREGISTRO"))).left(1))
        return;
    p_Ds.Edita();
    p_Ds.CampoPorNome(QStringLiteral("SITUACAOREGISTRO")).DefineValor(situacao);
    p_Ds.CampoPorNome(QStringLiteral("MOTIVOCANCELADO")).DefineValor(p_Dialogo.gv_MotivoCancelado);
    p_Ds.Grava();
}

// The seal of a movement that is not an act of this entry comes back empty, so a movement 1 with
// no tie to the entry shows no seal.
QString SeloDoAtoDoRegistro(int p_Movimento, const QString& p_ColunaRegistro, int p_Chave)
{
    if (!AtoDoRegistro(p_Movimento, p_ColunaRegistro, p_Chave))
        return QString();
    return SeloDoMovimento(p_Movimento);
}

QString SeloDoMovimento(int p_Movimento)
{
    if (p_Movimento <= 0)
        return QString();
    // Stands in when there is no shared client: it is created only then, and lives until the
    // function returns, after the query has been answered.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    return cliente->SeloUtilizadoNoAto(p_Movimento);
}

// Switches the actions of a page without granting what the user lacks. p_Direitos keeps the state
// each action had when first seen: one found disabled is stored as false and stays disabled even
// with p_Habilita true.
void HabilitaAcoesPagina(QMap<QAction*, bool>& p_Direitos, bool p_Criado, const QList<QAction*>& p_Acoes,
                         bool p_Habilita)
{
    // Recorded once per action, because later states are the work of this very function: after a
    // call with p_Habilita false, recording again would take every action for forbidden. An action
    // not recorded yet counts as allowed.
    if (p_Criado)
        for (QAction* a : p_Acoes)
            if (!p_Direitos.contains(a))
                p_Direitos.insert(a, a->isEnabled());
    for (QAction* a : p_Acoes)
        a->setEnabled(p_Habilita && p_Direitos.value(a, true));
}

// Can only disable, so it has to run after HabilitaAcoesPagina, which would otherwise enable the
// same items again.
void SegueDireitoAlterar(const QList<QAction*>& p_Itens, bool p_PodeAlterar)
{
    if (!p_PodeAlterar)
        for (QAction* a : p_Itens)
            a->setEnabled(false);
}

// Builds the registry number of the current row, stores it with its audit row and shows it in the
// grid. p_Monta supplies the number and p_Carrega the entry. False means that nothing was written;
// just the first two refusals show a message of their own here.
bool GeraMatriculaNaGrade(TFrmCadastro& p_Form, bool p_PodeAlterar, const QString& p_Classe,
                          const std::function<std::unique_ptr<TModel>()>& p_Carrega,
                          const std::function<QString()>& p_Monta)
{
    if (!p_PodeAlterar) {
        ExibeMensagem(0, QStringLiteral("Usuário não tem permissão para alterar este registro."), MSG_INFORMACAO);
        return false;
    }
    TDataSetMemoria& ds = p_Form.CDSConsulta();
    if (!ds.Ativo() || ds.Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado para gerar matrícula."), MSG_INFORMACAO);
        return false;
    }
    const QString matricula = p_Monta();
    std::unique_ptr<TModel> registro = p_Carrega();
    const TPropriedade* coluna = registro ? registro->Mapa().PropriedadeDaColuna(QStringLiteral("MATRICULA")) : nullptr;
    // An entry that could not be loaded leaves the column null too, so this one test covers both
    // cases.
    if (matricula.isEmpty() || !coluna)
        return false;
    // The copy must be taken before the number is set, since it supplies the old values that the
    // audit compares with the new ones.
    std::unique_ptr<TModel> copia;
    TModel::CopyObject(*registro, copia);
    coluna->Grava(*registro, matricula);
    // The audit row is made first and written with the change: both or neither.
    QString auditoria;
    if (!ScriptAuditoriaAlteracao(*registro, copia.get(), p_Classe, TModel::RetornaNomeTabelaObjeto(*registro),
                                  auditoria))
        return false;
    // The one column only: the factory's update of a partly loaded entry
    // would also write its times.
    const QString chave = TModel::RetornaChaveTabelaObjeto(*registro);
    const TPropriedade* colunaChave = registro->Mapa().PropriedadeDaColuna(chave);
    if (!colunaChave)
        return false;
    // The script is started afresh so that the transaction holds just the update and the audit
    // row.
    TModel::InicializaScript();
    // The key is written as a whole number without quotes, so this works only for tables with a
    // numeric key.
    TModel::AdicionaScript(QStringLiteral("UPDATE ") + TModel::RetornaNomeTabelaObjeto(*registro) +
                           QStringLiteral(" SET MATRICULA = ") + TFactorySQL::QuotedStr(matricula) +
                           QStringLiteral(" WHERE ") + chave + QStringLiteral(" = ") +
                           QString::number(colunaChave->Le(*registro).toLongLong()) + QLatin1Char(';'));
    TModel::AdicionaScript(auditoria);
    if (!TModel::GravaScriptNoBanco())
        return false;
    // Reached only after the database accepted the script, so the grid does not show a number that
    // was not stored.
    MostraNaGrade(ds, QStringLiteral("MATRICULA"), matricula);
    return true;
}

// Text for the audit row. When the entry is marked as not sent, the date and the update flag are
// ignored; otherwise the flag is added, as S or N, only for kinds that show it.
QString DescricaoSIRC(bool p_NaoEnviado, TDateTime p_DataEnvio, bool p_Atualizado, bool p_MostraAlterado)
{
    if (p_NaoEnviado)
        return QStringLiteral("Não enviado ao SIRC");
    QString texto = QStringLiteral(" Data Envio SIRC: ") + p_DataEnvio.Data().toString(QStringLiteral("dd/MM/yyyy"));
    if (p_MostraAlterado)
        texto += QStringLiteral("  -  Atualizado SIRC = ") + (p_Atualizado ? QStringLiteral("S") : QStringLiteral("N"));
    return texto;
}

// Builds the audit text and writes nothing; the caller puts it in the script of the change. For
// key 12 the row is identified by the key column followed by " = 12".
QString AuditoriaSIRC(const TEspecieRegistro& p_Especie, int p_Chave, const QString& p_Descricao)
{
    QString script;
    ScriptAuditoria(TUc_auditoriaCTR::OP_ALTERACAO, p_Especie.Tabela, p_Especie.Tabela,
                    p_Especie.ColunaChave + QStringLiteral(" = ") + QString::number(p_Chave), p_Especie.Formulario,
                    p_Descricao, script);
    return script;
}

// Lets the user set or clear the SIRC sending date of the current row. The refusals come first,
// each with its message: form in insertion or edition, no row, kind not accepted, support user.
// True only when the dialog was accepted.
bool ControleEnvioSIRC(TFrmCadastro& p_Form, const TAlvoSIRC& p_Alvo)
{
    if (p_Form.go_Operacao == opInclusao || p_Form.go_Operacao == opEdicao) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na consulta."), MSG_INFORMACAO);
        return false;
    }
    TDataSetMemoria& ds = p_Form.CDSConsulta();
    if (!ds.Ativo() || ds.Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado."), MSG_INFORMACAO);
        return false;
    }
    if (!p_Alvo.RecusaTipo.isEmpty()) {
        ExibeMensagem(0, p_Alvo.RecusaTipo, MSG_INFORMACAO);
        return false;
    }
    if (TUsuarioLogado::UCIdUser == ID_SUPORTE) {
        ExibeMensagem(0, QStringLiteral("ATENÇÃO!\r\nUsuário QUORVANTE não pode executar esta ação."), MSG_INFORMACAO,
                      QString(), QString(), 5000);
        return false;
    }
    // Fetched before the dialog and used again after it, so the query set must not be reopened
    // meanwhile. It may be null when the query lacks the column.
    TCampoMemoria* enviado = ds.ProcuraCampo(QStringLiteral("ENVIADO_SIRC"));

    TFrmSIRC_DataEnvio d(&p_Form);
    d.gv_Tabela = p_Alvo.Tabela;
    d.gv_Chave = p_Alvo.Chave;
    d.gv_ChaveAverba = p_Alvo.ChaveAverba;
    d.QZ_TextEdit_Tipo->setText(p_Alvo.TextoTipo);
    d.QZ_TextEdit_Nome->setText(p_Alvo.Nome);
    // A row with no sending date, or a query without the column, opens the dialog with an empty
    // date.
    d.QZ_DateEdit_DataEnvioSIRC->DefineData(enviado && !enviado->Nulo() ? enviado->ComoDataHora() : TDateTime());
    d.QZ_CheckBox_AtualizadoSIRC->setVisible(p_Alvo.MostraAlterado);
    if (p_Alvo.MostraAlterado)
        d.QZ_CheckBox_AtualizadoSIRC->setChecked(Coluna(ds, QStringLiteral("ALTERADO_SIRC")) == QLatin1String("S"));
    // The stamp and its audit row travel in the dialog's one script: both or neither.
    d.gv_AuditoriaConfirmada = [&p_Alvo](bool p_NaoEnviado, TDateTime p_Data, bool p_Atualizado) {
        // The target is held by reference, which holds because the dialog is modal and ends before
        // this function returns. A target without an audit function gives an empty text.
        return p_Alvo.Auditoria ? p_Alvo.Auditoria(DescricaoSIRC(p_NaoEnviado, p_Data, p_Atualizado, p_Alvo.MostraAlterado))
                                : QString();
    };
    if (ExibeModal(d) != QDialog::Accepted)
        return false;

    // The grid shows what the dialog stored; the database holds it already.
    const bool naoEnviado = d.QZ_CheckBox_NaoEnviadoSIRC->isChecked();
    ds.Edita();
    if (enviado) {
        // Not sent is kept as a null date, which is also what the dialog reads the next time it
        // opens.
        if (naoEnviado)
            enviado->DefineNulo();
        else
            enviado->DefineDataHora(d.QZ_DateEdit_DataEnvioSIRC->Data());
    }
    // Three outcomes: empty when not sent, otherwise "S" or "N" from the check box. Kinds that do
    // not show the flag keep the column untouched.
    if (TCampoMemoria* alterado = ds.ProcuraCampo(QStringLiteral("ALTERADO_SIRC")); alterado && p_Alvo.MostraAlterado)
        alterado->DefineValor(naoEnviado ? QString()
                                         : d.QZ_CheckBox_AtualizadoSIRC->isChecked() ? QStringLiteral("S")
                                                                                     : QStringLiteral("N"));
    ds.Grava();
    return true;
}

// Fills the target from the current row and the description of the kind, then calls the overload
// above. With no row the key and name are simply not filled, as that overload refuses before using
// them.
bool ControleEnvioSIRC(TFrmCadastro& p_Form, const TEspecieRegistro& p_Especie, const QString& p_RecusaTipo)
{
    TDataSetMemoria& ds = p_Form.CDSConsulta();
    TAlvoSIRC alvo;
    alvo.Tabela = p_Especie.Tabela;
    if (ds.Ativo() && !ds.Vazio()) {
        TCampoMemoria* chave = ds.ProcuraCampo(p_Especie.ColunaChave);
        alvo.Chave = chave ? chave->ComoInteiro() : 0;
        // A kind may name more than one person: two columns holding "ANA" and "RUI" give "ANA e
        // RUI".
        QStringList nomes;
        for (const QString& c : p_Especie.ColunasNome)
            nomes << Apara(Coluna(ds, c));
        alvo.Nome = nomes.join(QStringLiteral(" e "));
    }
    alvo.TextoTipo = p_Especie.TextoTipo;
    alvo.MostraAlterado = p_Especie.MostraAlteradoSIRC;
    alvo.RecusaTipo = p_RecusaTipo;
    // Copied to a local so that the function stored inside alvo does not have to refer back to
    // alvo itself.
    const int codigo = alvo.Chave;
    alvo.Auditoria = [&p_Especie, codigo](const QString& p_Descricao) {
        return AuditoriaSIRC(p_Especie, codigo, p_Descricao);
    };
    return ControleEnvioSIRC(p_Form, alvo);
}

// Book 12, page 34, side V and term 567 give "Livro: 12 Folha: 34V Termo: 567". The side is joined
// as received, without trimming.
QString TituloLivroFolhaTermoGED(const QString& p_Livro, const QString& p_Folha, const QString& p_Lado,
                                 const QString& p_Termo)
{
    return QStringLiteral("Livro: ") + p_Livro + QStringLiteral(" ") + QStringLiteral("Folha: ") + p_Folha + p_Lado +
           QStringLiteral(" ") + QStringLiteral("Termo: ") + p_Termo;
}

QString TituloRegistroGED(const QString& p_Livro, const QString& p_Folha, const QString& p_Termo)
{
    return QStringLiteral("Registro: Lv ") + p_Livro + QStringLiteral("Fl ") + p_Folha + QStringLiteral("Termo ") +
           p_Termo;
}

// Suggested file name: after the prefix, book 12, page 34, side "V " and term 567 give
// "12_F34V_T567". The side is trimmed so that no space ends up inside the name.
QString SugestaoArquivoGED(const QString& p_Prefixo, const QString& p_Livro, const QString& p_Folha,
                           const QString& p_Lado, const QString& p_Termo)
{
    return p_Prefixo + p_Livro + QStringLiteral("_F") + p_Folha + Apara(p_Lado) + QStringLiteral("_T") + p_Termo;
}

// A key of 0 or less is passed as empty text, not as "0", so an entry without a key is not taken
// for one numbered 0. The result of the scanning call is returned unchanged.
int DigitalizaRegistroGED(int p_Grupo, int p_Chave, const QString& p_Titulo1, const QString& p_Titulo2,
                          const QString& p_SugestaoNome)
{
    return AbreDigitalizacaoGED(p_Grupo, p_Chave > 0 ? QString::number(p_Chave) : QString(),
                                TUsuarioLogado::CodigoDUXOR, p_Titulo1, p_Titulo2, p_SugestaoNome, false);
}

// Applies the same rule for a missing key as the scanning above, so both address the documents of
// an entry in the same way.
void VisualizaRegistroGED(int p_Grupo, int p_Chave, const QString& p_Titulo1, const QString& p_Titulo2)
{
    AbreVisualizacaoGED(p_Grupo, p_Chave > 0 ? QString::number(p_Chave) : QString(), p_Titulo1, p_Titulo2);
}

}  // namespace AcoesRegistroCivil
