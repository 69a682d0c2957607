/*
 * Holds the actions that the civil registry forms share: the buttons of the query page, the act
 * behind a copy, the seal of an act, the SIRC sending data and the GED titles and calls. Buttons
 * and actions are connected through Liga, which wraps each handler in Guardada so that its errors
 * end in a message. The SIRC path runs from ControleEnvioSIRC through the dialog, whose audit
 * callback joins DescricaoSIRC and AuditoriaSIRC, and ends by updating the current row of the
 * query dataset. TRestauraImpressao stands apart as a scope guard that locks a panel while it
 * lives.
 */
#include "entries/comum/AcoesRegistroCivil.h"

#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/movimento/LivroSigEx.h"
#include "entries/comum/ConsultaRegistro.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "entries/situacao/FrmSituacaoRegistro.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/DataServidor.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/CriaComponente.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Processando.h"
#include "documents/ged/DocumentosRegistroGED.h"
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
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace {

constexpr int ID_SUPORTE = 999999998;

// A missing column reads as empty text, so a caller can ask for columns that not every query
// brings.
QString Coluna(TDataSetMemoria& p_Ds, const QString& p_Coluna)
{
    TCampoMemoria* c = p_Ds.ProcuraCampo(p_Coluna);
    return c ? c->ComoTexto() : QString();
}

}  // namespace

// Locks the panel for the object's lifetime; the destructor unlocks it on every way out,
// exceptions included. The panel is kept as a bare pointer and must outlive this object.
TRestauraImpressao::TRestauraImpressao(QWidget* p_Painel)
    : m_Painel(p_Painel)
{
    m_Painel->setEnabled(false);
}

TRestauraImpressao::~TRestauraImpressao()
{
    // The order matters: the dialog goes first, and the keyboard buffer is emptied while the panel
    // is still disabled, so that keys pressed during the work do not reach its buttons. The
    // progress display goes last.
    Dialogo.reset();
    LimpaBufferTeclado();
    m_Painel->setEnabled(true);
    Progresso.reset();
}

namespace AcoesRegistroCivil {

// Looks in each top-level window for the object "ActnMngrPrincipal" and, below it, for the named
// action; the first match wins. Gives nullptr when no window has it, so the caller must test the
// result.
QAction* AcaoJanelaPrincipal(const QString& p_Nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QObject* gerente = w->findChild<QObject*>(QStringLiteral("ActnMngrPrincipal")))
            if (auto* a = gerente->findChild<QAction*>(p_Nome))
                return a;
    return nullptr;
}

int GeraAtoCopia(TGrupoAtos p_Grupo, const QString& p_TipoLivro, const QString& p_Livro, const QString& p_Folha,
                 const QString& p_Lado, int p_Termo, const QString& p_Gratuito, TTipoValorAto& p_TipoValor,
                 const QString& p_Matricula, const QString& p_Nome, TTabelaRelacionamento p_Tabela, int p_Chave,
                 bool p_PreSelecionado)
{
    // The folio is filled with zeros to three digits and the side follows it: folio "7" with side
    // "V" becomes "007V".
    const QString folha = CompletaEsquerda(Apara(p_Folha), 3, QLatin1Char('0')) + Apara(p_Lado);
    return TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
        p_Grupo, DataServidor::Valor(), nullptr, FormataLivroRegistro_SIG_EX(p_TipoLivro, Apara(p_Livro)), folha,
        folha, p_Termo, p_Gratuito, p_TipoValor, tamSecundario, QStringLiteral("N"), p_Matricula, 1, {p_Nome},
        Currency(), p_Tabela, p_Chave, p_PreSelecionado, QStringLiteral("N"), QString(), 0, QString());
}

void AvisaCertidaoCRC()
{
    ExibeMensagem(0,
                  QStringLiteral("Este procedimento irá gerar um arquivo XML a ser importado\r\nno site do CRC Nacional "
                                 "para emissão de Certidão.\r\nCopie o número do selo gerado e cole no devido campo no "
                                 "site do CRC."),
                  MSG_INFORMACAO);
}

bool AtoDoRegistro(int p_Movimento, const QString& p_ColunaRegistro, int p_Chave)
{
    // Movement 0 or below means no act, and one above 1 is taken as an act without asking the
    // database. Number 1 alone does not settle it: it counts only when ATOS_MOV_REG links it to
    // this very entry.
    if (p_Movimento != 1)
        return p_Movimento > 1;
    auto ligado = TConsultaRegistro::Abre(QStringLiteral("SELECT COUNT(*) AS QTDE FROM ATOS_MOV_REG WHERE "
                                                         "ID_MOVIMENTO = 1 AND ") +
                                          p_ColunaRegistro + QStringLiteral(" = ") + QString::number(p_Chave));
    // A query that yields no dataset or no row counts as no act.
    return ligado && !ligado->Fim() && TConsultaRegistro::Inteiro(*ligado, "QTDE") > 0;
}

// Builds the button row of the query page and ties each button to its action. The widgets belong
// to their Qt parents, the panel or the form, so the returned struct only lends pointers and the
// caller must not delete them.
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
    // The button's body and its arrow act apart: the arrow opens the menu with all the second-copy
    // actions, while a click on the body runs the first of them, as paired below.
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
    // The list must hold at least one action, and the other three must not be null: value(0) of an
    // empty list is nullptr, and the click handlers use these pointers untested.
    const std::pair<QAction*, QAbstractButton*> pares[] = {{p_Acoes2Via.value(0), b.Gerar2ViaCertidao},
                                                          {p_Averbacao, b.Averbacao},
                                                          {p_Certidao, b.GerarCertidao},
                                                          {p_Termo, b.GerarTermo}};
    for (const auto& [acao, botao] : pares) {
        // Triggering the action, instead of calling its code, keeps button and menu on one
        // handler, and a disabled action ignores the trigger. The lambda copies the pointer, so it
        // does not depend on the local array.
        Liga(&p_Form, botao, [acao] { acao->trigger(); });
        SegueAcao(acao, botao);
    }
    Liga(&p_Form, b.GED_Digitalizar, std::move(p_Digitaliza));
    Liga(&p_Form, b.GED_Visualizar, std::move(p_Visualiza));
    return b;
}

// Wraps a handler so that a std::exception becomes an error message. Qt does not support
// exceptions leaving a slot through its event loop, so handlers should be connected through Liga.
// Other exception types still pass through.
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

void Liga(QObject* p_Dono, QAction* p_Acao, std::function<void()> p_Faz)
{
    // With p_Dono as the context object the connection ends when it is destroyed, so a handler
    // that captured the form is not called after the form is gone.
    QObject::connect(p_Acao, &QAction::triggered, p_Dono, Guardada(std::move(p_Faz)));
}

void Liga(QObject* p_Dono, QAbstractButton* p_Botao, std::function<void()> p_Faz)
{
    QObject::connect(p_Botao, &QAbstractButton::clicked, p_Dono, Guardada(std::move(p_Faz)));
}

void SegueAcao(QAction* p_Acao, QAbstractButton* p_Botao)
{
    // Follows only changes made after this call; the action's state at this moment is not copied.
    // The connection ends with either the action or the button.
    QObject::connect(p_Acao, &QAction::changed, p_Botao, [p_Acao, p_Botao] { p_Botao->setEnabled(p_Acao->isEnabled()); });
}

void CopiaMatricula(const QString& p_Matricula, bool p_ComEspacos)
{
    QApplication::clipboard()->setText(p_ComEspacos ? FormataMatricula(p_Matricula) : p_Matricula);
}

void MostraNaGrade(TDataSetMemoria& p_Ds, const QString& p_Coluna, const QString& p_Valor)
{
    TCampoMemoria* c = p_Ds.ProcuraCampo(p_Coluna);
    // Editing needs a current row, so a missing column, a closed dataset or an empty one leaves
    // everything as it was.
    if (!c || !p_Ds.Ativo() || p_Ds.Vazio())
        return;
    p_Ds.Edita();
    c->DefineValor(p_Valor);
    p_Ds.Grava();
}

void MostraSituacaoNaGrade(TDataSetMemoria& p_Ds, const TFrmSituacaoRegistro& p_Dialogo)
{
    const QString situacao = p_Dialogo.gv_SituacaoRegistro;
    // Only first letters are compared, so "C" in the grid and "CANCELADO" from the dialog count as
    // equal and the row is left alone. An empty situation means there is nothing to show.
    if (situacao.isEmpty() || situacao.left(1) == Apara(Coluna(p_Ds, QStringLiteral("SITUACAOREGISTRO"))).left(1))
        return;
    p_Ds.Edita();
    p_Ds.CampoPorNome(QStringLiteral("SITUACAOREGISTRO")).DefineValor(situacao);
    p_Ds.CampoPorNome(QStringLiteral("MOTIVOCANCELADO")).DefineValor(p_Dialogo.gv_MotivoCancelado);
    p_Ds.Grava();
}

QString SeloDoAtoDoRegistro(int p_Movimento, const QString& p_ColunaRegistro, int p_Chave)
{
    // The check keeps movement 1 from giving a seal to an entry that is not linked to it.
    if (!AtoDoRegistro(p_Movimento, p_ColunaRegistro, p_Chave))
        return QString();
    return SeloDoMovimento(p_Movimento);
}

QString SeloDoMovimento(int p_Movimento)
{
    if (p_Movimento <= 0)
        return QString();
    // The shared client is used when there is one. Otherwise a client of our own is built inside
    // the optional, which keeps it alive until the query has returned; declared empty, it costs
    // nothing in the usual case.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    return cliente->SeloUtilizadoNoAto(p_Movimento);
}

// Enables the actions of a page without giving back a right the user lacks. p_Direitos keeps each
// action's state from the first call with p_Criado set, so the rights must be applied to the
// actions before that call.
void HabilitaAcoesPagina(QMap<QAction*, bool>& p_Direitos, bool p_Criado, const QList<QAction*>& p_Acoes,
                         bool p_Habilita)
{
    if (p_Criado)
        for (QAction* a : p_Acoes)
            if (!p_Direitos.contains(a))
                p_Direitos.insert(a, a->isEnabled());
    // An action recorded as disabled stays so whatever p_Habilita says; one not recorded yet
    // counts as allowed. The recorded state is never overwritten, because after this loop
    // isEnabled reflects the page and no longer the right.
    for (QAction* a : p_Acoes)
        a->setEnabled(p_Habilita && p_Direitos.value(a, true));
}

QString DescricaoSIRC(bool p_NaoEnviado, TDateTime p_DataEnvio, bool p_Atualizado, bool p_MostraAlterado)
{
    // Returns before the date is used, so p_DataEnvio may be empty only in this case.
    if (p_NaoEnviado)
        return QStringLiteral("Não enviado ao SIRC");
    // A date of 05/03/2024 with p_MostraAlterado and p_Atualizado set gives " Data Envio SIRC:
    // 05/03/2024  -  Atualizado SIRC = S".
    QString texto = QStringLiteral(" Data Envio SIRC: ") + p_DataEnvio.Data().toString(QStringLiteral("dd/MM/yyyy"));
    if (p_MostraAlterado)
        texto += QStringLiteral("  -  Atualizado SIRC = ") + (p_Atualizado ? QStringLiteral("S") : QStringLiteral("N"));
    return texto;
}

QString AuditoriaSIRC(const TValoresSIRCRegistro& p_Valores, int p_Chave, const QString& p_Descricao)
{
    QString script;
    // The script comes back through the last argument and is returned as text, the shape the
    // dialog's audit callback needs. The condition names the one row changed, as in the key column
    // followed by " = 12".
    ScriptAuditoria(TUc_auditoriaCTR::OP_ALTERACAO, p_Valores.Tabela, p_Valores.Tabela,
                    p_Valores.ColunaChave + QStringLiteral(" = ") + QString::number(p_Chave), p_Valores.Formulario,
                    p_Descricao, script);
    return script;
}

// True only when the user confirmed the dialog and the row was updated. Each refusal before the
// dialog shows its own message, while a cancelled dialog gives false in silence.
bool ControleEnvioSIRC(TFrmCadastro& p_Form, const TValoresSIRCRegistro& p_Valores)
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
    if (TUsuarioLogado::UCIdUser == ID_SUPORTE) {
        ExibeMensagem(0, QStringLiteral("ATENÇÃO!\r\nUsuário QUORVANTE não pode executar esta ação."), MSG_INFORMACAO,
                      QString(), QString(), 5000);
        return false;
    }
    TCampoMemoria* chave = ds.ProcuraCampo(p_Valores.ColunaChave);
    const int codigo = chave ? chave->ComoInteiro() : 0;
    QStringList nomes;
    for (const QString& c : p_Valores.ColunasNome)
        nomes << Apara(Coluna(ds, c));
    // This pointer is used again after the dialog closes, so the dataset must keep its fields
    // while the dialog is open.
    TCampoMemoria* enviado = ds.ProcuraCampo(QStringLiteral("ENVIADO_SIRC"));

    TFrmSIRC_DataEnvio d(&p_Form);
    d.gv_Tabela = p_Valores.Tabela;
    d.gv_Chave = codigo;
    d.QZ_TextEdit_Tipo->setText(p_Valores.TextoTipo);
    // A kind with two name columns shows both: "ANA" and "JOSÉ" become "ANA e JOSÉ".
    d.QZ_TextEdit_Nome->setText(nomes.join(QStringLiteral(" e ")));
    d.QZ_DateEdit_DataEnvioSIRC->DefineData(enviado && !enviado->Nulo() ? enviado->ComoDataHora() : TDateTime());
    d.QZ_CheckBox_AtualizadoSIRC->setVisible(p_Valores.MostraAlterado);
    if (p_Valores.MostraAlterado)
        d.QZ_CheckBox_AtualizadoSIRC->setChecked(Coluna(ds, QStringLiteral("ALTERADO_SIRC")) == QLatin1String("S"));
    // p_Valores is held by reference, which works because the dialog is local and is destroyed
    // before the caller's object. The key is copied, so the script refers to the row chosen when
    // the dialog opened.
    d.gv_AuditoriaConfirmada = [&p_Valores, codigo](bool p_NaoEnviado, TDateTime p_Data, bool p_Atualizado) {
        return AuditoriaSIRC(p_Valores, codigo,
                             DescricaoSIRC(p_NaoEnviado, p_Data, p_Atualizado, p_Valores.MostraAlterado));
    };
    if (ExibeModal(d) != QDialog::Accepted)
        return false;

    // The grid shows what the dialog stored; the database holds it already.
    const bool naoEnviado = d.QZ_CheckBox_NaoEnviadoSIRC->isChecked();
    ds.Edita();
    // Not sent is kept as a null date, the same state that gives the dialog an empty date when it
    // opens.
    if (enviado) {
        if (naoEnviado)
            enviado->DefineNulo();
        else
            enviado->DefineDataHora(d.QZ_DateEdit_DataEnvioSIRC->Data());
    }
    // An entry not sent has neither "S" nor "N", so the mark is emptied along with the date. Kinds
    // that do not show the mark keep whatever the column held.
    if (TCampoMemoria* alterado = ds.ProcuraCampo(QStringLiteral("ALTERADO_SIRC")); alterado && p_Valores.MostraAlterado)
        alterado->DefineValor(naoEnviado ? QString()
                                         : d.QZ_CheckBox_AtualizadoSIRC->isChecked() ? QStringLiteral("S")
                                                                                     : QStringLiteral("N"));
    ds.Grava();
    return true;
}

QString TituloLivroFolhaTermoGED(const QString& p_Livro, const QString& p_Folha, const QString& p_Lado,
                                 const QString& p_Termo)
{
    // Book "A-12", folio "7", side "V" and term "345" give "Livro: A-12 Folha: 7V Termo: 345".
    return QStringLiteral("Livro: ") + p_Livro + QStringLiteral(" ") + QStringLiteral("Folha: ") + p_Folha + p_Lado +
           QStringLiteral(" ") + QStringLiteral("Termo: ") + p_Termo;
}

QString TituloRegistroGED(const QString& p_Livro, const QString& p_Folha, const QString& p_Termo)
{
    return QStringLiteral("Registro: Lv ") + p_Livro + QStringLiteral("Fl ") + p_Folha + QStringLiteral("Termo ") +
           p_Termo;
}

QString SugestaoArquivoGED(const QString& p_Prefixo, const QString& p_Livro, const QString& p_Folha,
                           const QString& p_Lado, const QString& p_Termo)
{
    // With prefix "REG_", book "A-12", folio "7", side "V" and term "345" the name is
    // "REG_A-12_F7V_T345". Only the side is trimmed; the other pieces go in as given.
    return p_Prefixo + p_Livro + QStringLiteral("_F") + p_Folha + Apara(p_Lado) + QStringLiteral("_T") + p_Termo;
}

int DigitalizaRegistroGED(int p_Grupo, int p_Chave, const QString& p_Titulo1, const QString& p_Titulo2,
                          const QString& p_SugestaoNome)
{
    // A key of 0 or below is sent as empty text rather than as "0", so that it does not pass for
    // the number of an entry.
    return AbreDigitalizacaoGED(p_Grupo, p_Chave > 0 ? QString::number(p_Chave) : QString(),
                                TUsuarioLogado::CodigoDUXOR, p_Titulo1, p_Titulo2, p_SugestaoNome, false);
}

void VisualizaRegistroGED(int p_Grupo, int p_Chave, const QString& p_Titulo1, const QString& p_Titulo2)
{
    // Uses the same rule for the key as the scanning call above, so both name an entry alike.
    AbreVisualizacaoGED(p_Grupo, p_Chave > 0 ? QString::number(p_Chave) : QString(), p_Titulo1, p_Titulo2);
}

}  // namespace AcoesRegistroCivil
