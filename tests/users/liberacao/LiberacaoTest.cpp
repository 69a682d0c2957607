/*
 * Exercises the release of guarded operations: who may act as supervisor, which security levels
 * ask for one, and how a request ends. The window tests store users and a level, put in m_Modal a
 * function that plays the user, and then call AutorizaTransacao, whose answer depends on how that
 * function leaves the window. Messages gather in a shared recorder read through Textos(), so it is
 * cleared where a later step must see only its own. Afterwards the status of the stored row (A
 * open, L released, X cancelled) and the count of audit rows show what was really written.
 */
#include "tests/users/liberacao/LiberacaoBanco.h"

#include "users/liberacao/LiberatransacaoCTR.h"
#include "users/liberacao/SupervisorLiberacao.h"
#include "users/usuarios/UC_UsuariosCTR.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

class LiberacaoTest : public TLiberacaoBanco {
protected:
    // Puts the level line in front of the request's own lines. In those, /I makes an item to be
    // ticked and /C makes free text that goes to the memo.
    static QStringList Pedido(int p_Nivel, const QStringList& p_Linhas)
    {
        return QStringList{TLiberatransacaoCTR::LinhaNivel(p_Nivel)} + p_Linhas;
    }
    static void MarcaTudo(TFrmLiberarTransacao& p_J)
    {
        for (int i = 0; i < p_J.ChkLBItens->count(); ++i)
            p_J.ChkLBItens->item(i)->setCheckState(Qt::Checked);
    }
    // Overwrites all three boxes before the click, so nothing typed in an earlier attempt
    // survives. It ticks no item: call MarcaTudo first when the release should get past that
    // check.
    static void Libera(TFrmLiberarTransacao& p_J, const QString& p_Login, const QString& p_Senha,
                       const QString& p_Justificativa = QString())
    {
        p_J.EdtSupervisor->setText(p_Login);
        p_J.EdtSenha->setText(p_Senha);
        p_J.EdtJustificativa->setText(p_Justificativa);
        p_J.BtBtnLiberarTransacao->click();
    }
    QString Status(int p_Numero) const
    {
        return Escalar(QStringLiteral("SELECT STATUS FROM LIBERATRANSACAO WHERE CODLIBERACAO = %1").arg(p_Numero))
            .toString();
    }
};

TEST_F(LiberacaoTest, SupervisorsAsATableOfCases)
{
    // The fourth argument holds the kinds, one character each, and sharing one of them with the
    // request is enough: CT meets T$ through the T. The fifth argument set to 1 makes the user
    // inactive.
    Supervisor(40, "CIVIL", "senha", "CT");
    Supervisor(41, "CAIXA", "senha", "$");
    Supervisor(42, "PARADO", "senha", "CT", 1);
    Supervisor(43, "MEXIDO", "senha", "CT");
    Supervisor(44, "ESCREVENTE", "senha", "");
    // The hash is valid for id 45 and the case below asks for no kind, so only the record type P
    // can be the reason for the refusal.
    Sql("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) VALUES (45, 'P', 'PERFIL', '"
        + HashSenhaUsuario("senha", 45) + "', 'P')");
    // The kinds edited in the database: the row key no longer matches.
    Sql(QStringLiteral("UPDATE UC_USUARIOS SET UCTIPO_SUPERVISOR = %1 WHERE UCIDUSER = 43")
            .arg(QuotedStr(CodificaTexto("CT$", TInfoConexao::ChaveTextosGuardados()))));
    struct Caso {
        const char* nome;
        QString login, senha, pedidos;
        int id;  // 0: refused
        QString mensagem;
    };
    // Each refusal has a single cause, the rest of the case being valid. MEXIDO gives the right
    // password and asks for $, which only its edited kinds contain, yet gets the same answer as a
    // wrong password.
    const Caso casos[] = {
        {"CT against T$", "CIVIL", "senha", "T$", 40, QString()},
        {"lower-case login", "civil", "senha", "T$", 40, QString()},
        {"password typed with capitals", "CIVIL", "SENHA", "T$", 40, QString()},
        {"kind not held", "CAIXA", "senha", "CT", 0, "Usuário não é um Supervisor Autorizado."},
        {"L accepts any user", "ESCREVENTE", "senha", "L", 44, QString()},
        {"no kind asked", "ESCREVENTE", "senha", "", 44, QString()},
        {"inactive", "PARADO", "senha", "C", 0, "Usuário inativo."},
        {"wrong password", "CIVIL", "outra", "C", 0, "Usuário e senha não localizado."},
        {"row key edited", "MEXIDO", "senha", "$", 0, "Usuário e senha não localizado."},
        {"unknown", "NINGUEM", "senha", "C", 0, "Usuário não localizado."},
        {"profile row", "PERFIL", "senha", "", 0, "Usuário não localizado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // Starts at -1 so that the 0 expected after a refusal proves the call wrote it.
        int id = -1;
        QString escrevente;
        EXPECT_EQ(ValidaUsuario_E_Senha(c.login, c.senha, c.pedidos, id, escrevente), c.id != 0 ? 1 : 0);
        EXPECT_EQ(id, c.id);
        // The expected value is ten times the user id, such as 400 for user 40, and a refusal must
        // leave the text empty.
        EXPECT_EQ(escrevente, c.id ? QString::number(c.id * 10) : QString());
        EXPECT_EQ(Textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }

    QComboBox combo;
    // The first entry is a heading with -1 as its data; the others carry the user id. Asking for
    // T$ brings CIVIL and PARADO through the T and CAIXA through the $, while ESCREVENTE has no
    // kind at all.
    CarregaSupervisorComboBox(&combo, "T$");
    QStringList itens;
    for (int i = 0; i < combo.count(); ++i)
        itens << combo.itemText(i) + "=" + combo.itemData(i).toString();
    // An inactive supervisor is listed (and refused at the release); a row edited outside is not.
    EXPECT_EQ(itens, (QStringList{"< TABELIONATO/FINANCEIRO >=-1", "Nome CIVIL=40", "Nome CAIXA=41", "Nome PARADO=42"}));
    // The combo held four entries and now has two, so the call empties it before filling. When
    // nobody has the kind, a notice takes the place of the names.
    CarregaSupervisorComboBox(&combo, "@");
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "Não há Supervisores habilitados para esta liberação.");
}

// The lists of names: active supervisors of a kind, those who see the
// permissions of the users register in a module, and the administrators,
// in name order; a row edited outside the program is left out.
TEST_F(LiberacaoTest, ListsOfSupervisorsAndAdministratorsByName)
{
    Supervisor(40, "CIVIL", "senha", "CT");
    Supervisor(41, "CAIXA", "senha", "$C");
    Supervisor(42, "PARADO", "senha", "CT", 1);
    Supervisor(43, "MEXIDO", "senha", "CT");
    Supervisor(44, "ALFREDO", "senha", "C");
    Supervisor(45, "ESCREVENTE", "senha", "");
    Sql(QStringLiteral("UPDATE UC_USUARIOS SET UCTIPO_SUPERVISOR = %1 WHERE UCIDUSER = 43")
            .arg(QuotedStr(CodificaTexto("CT$", TInfoConexao::ChaveTextosGuardados()))));
    // The leftover entry shows that the list is emptied before it is filled.
    QStringList lista{"sobra"};
    TUC_UsuariosCTR::RetornaListaSupervisores(lista, "C", "CARTORIO");
    // ALFREDO was stored after the other two and still comes first, so the order is by name and
    // not by id.
    EXPECT_EQ(lista, (QStringList{"Nome ALFREDO", "Nome CAIXA", "Nome CIVIL"}));
    // The edited kinds of user 43 also contain $, and the row must stay out all the same.
    TUC_UsuariosCTR::RetornaListaSupervisores(lista, "$", "CARTORIO");
    EXPECT_EQ(lista, (QStringList{"Nome CAIXA"}));
    TUC_UsuariosCTR::RetornaListaSupervisores(lista, "@", "CARTORIO");
    EXPECT_TRUE(lista.isEmpty());

    // Kind "U": the right to see the permissions in a module beginning with the name given.
    const auto direito = [&](int p_Id, const char* p_Modulo, const char* p_Componente) {
        Executa(QStringLiteral("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCCOMPONENTE, UCFORMULARIO, UCKEY) "
                               "VALUES (%1, '%2', '%3', 'frmUC_Usuarios', 'K')")
                    .arg(p_Id)
                    .arg(QString::fromLatin1(p_Modulo), QString::fromUtf8(p_Componente)));
    };
    direito(45, "CARTORIO", "ActnVerPermissões");
    direito(45, "CARTORIO_2", "ActnVerPermissões");  // twice: listed once
    direito(40, "CARTORIO", "ActnVerPermissões");
    direito(41, "OUTRO", "ActnVerPermissões");
    direito(44, "CARTORIO", "ActnIncluir");
    direito(42, "CARTORIO", "ActnVerPermissões");  // inactive
    direito(43, "CARTORIO", "ActnVerPermissões");  // row edited
    // Users 40 and 45 remain. 41 has the right in another module and 44 has a different right.
    // CARTORIO_2 also begins with the name asked, which is why 45 matches twice and the list has
    // to drop the repeat.
    TUC_UsuariosCTR::RetornaListaSupervisores(lista, "U", "CARTORIO");
    EXPECT_EQ(lista, (QStringList{"Nome CIVIL", "Nome ESCREVENTE"}));

    // Of the two users marked here, 42 stays out for being inactive. 40 is listed although its row
    // was changed directly, unlike 43 after its kinds were edited. ADMINISTRADOR comes from the
    // test database, not from this test.
    Sql("UPDATE UC_USUARIOS SET UCPRIVILEGED = -1 WHERE UCIDUSER IN (40, 42)");
    TUC_UsuariosCTR::RetornaListaAdministradores(lista);
    EXPECT_EQ(lista, (QStringList{"ADMINISTRADOR", "Nome CIVIL"}));
    // An empty list is no error: none of these calls may show a message.
    EXPECT_TRUE(Textos().isEmpty());
}

TEST_F(LiberacaoTest, LevelsThatNeedNoSupervisorLetTheOperationGoOn)
{
    // After the level come whether a release is asked, the kinds of supervisor accepted and
    // whether a justification is due. Here the first N alone lets the operation through, although
    // a kind is set.
    Nivel(70, "N", "C", "N");
    // Makes sure the level has no row: an unknown level counts as one that needs no supervisor.
    Sql("DELETE FROM UC_NIVELSEGURANCA WHERE CODNIVEL = 71");
    int janelas = 0;
    // Answers Rejected, so a window opened against the rule would show both in the counter and in
    // the result of the call.
    m_Modal = [&](QDialog&) { ++janelas; return int(QDialog::Rejected); };
    EXPECT_TRUE(TLiberatransacaoCTR::AutorizaTransacao(70, Pedido(70, {"/IAutorizar"})));
    EXPECT_TRUE(TLiberatransacaoCTR::AutorizaTransacao(71, Pedido(71, {"/IAutorizar"})));
    EXPECT_EQ(janelas, 0);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LIBERATRANSACAO").toInt(), 0);

    // Level 0 always opens the query mode.
    TFrmLiberarTransacao::TOperacao modo{};
    m_Modal = [&](QDialog& p_J) {
        ++janelas;
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        modo = j.gv_Operacao;
        EXPECT_EQ(j.windowTitle(), "Consulta Liberação de Transação");
        EXPECT_EQ(j.PCTransacao->currentWidget(), j.TbShtSolicita);
        EXPECT_TRUE(j.LblEdtNumeroTransacaoLiberar->text().isEmpty());
        j.BtnSair->click();
        return j.result();
    };
    // Query mode authorises nothing: leaving it through its exit button gives false.
    EXPECT_FALSE(TLiberatransacaoCTR::AutorizaTransacao(0, {}));
    // The counter was not reset, so 1 also confirms that levels 70 and 71 opened no window.
    EXPECT_EQ(janelas, 1);
    EXPECT_EQ(modo, TFrmLiberarTransacao::TOperacao::opLiberandoTransacao);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LIBERATRANSACAO").toInt(), 0);
}

TEST_F(LiberacaoTest, TheSeededLevelsAndTheSixThatAlwaysAskForAJustification)
{
    // The three columns are joined in the order asked, justified, kinds: NNC asks for no release
    // and SSC asks for one with a justification, both naming kind C. Levels 7, 37, 40 and 55 are
    // in this first group, so the tests that need a window for them must call Nivel with S
    // beforehand.
    for (int nivel : {4, 5, 7, 9, 10, 11, 13, 14, 32, 33, 34, 37, 40, 42, 43, 45, 48, 49, 50, 51, 55}) {
        SCOPED_TRACE(nivel);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT PEDESENHA || JUSTIFICA || SUPERVISOR FROM UC_NIVELSEGURANCA "
                                         "WHERE CODNIVEL = %1").arg(nivel)).toString(),
                  "NNC");
    }
    for (int nivel : {52, 53, 58, 59, 60, 61}) {
        SCOPED_TRACE(nivel);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT PEDESENHA || JUSTIFICA || SUPERVISOR FROM UC_NIVELSEGURANCA "
                                         "WHERE CODNIVEL = %1").arg(nivel)).toString(),
                  "SSC");
    }
}

TEST_F(LiberacaoTest, ASupervisorReleasesOnTheRequestingWorkstationWithOneAuditRow)
{
    Supervisor(40, "CIVIL", "senha", "C");
    Supervisor(41, "CAIXA", "senha", "$");
    // The last S makes the justification compulsory, which the third refusal below depends on.
    Nivel(7, "S", "C", "S");
    int numero = 0;
    m_Modal = [&](QDialog& p_J) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        EXPECT_EQ(j.gv_Operacao, TFrmLiberarTransacao::TOperacao::opSolicitandoLiberacao);
        EXPECT_EQ(j.PCTransacao->currentWidget(), j.TbShtInformar);
        numero = j.EdtTransacaoNumero->text().toInt();
        EXPECT_EQ(j.EdtNivelSeguranca->text(), "0007");
        EXPECT_EQ(j.EdtUsuario->text(), "CLARA");
        EXPECT_EQ(j.EdtTerminal->text(), "BALCAO-01");
        EXPECT_EQ(j.MmTexto->toPlainText(), QString("LANÇAMENTO DE ATOS - EXCLUSÃO\nAto 1234"));
        // The request has six lines of its own but only three items: the /H header, the /I line
        // and the /S line, which becomes a slash and 99 commas. The two /C lines are in the memo,
        // and the line without a prefix shows up in neither place.
        EXPECT_EQ(j.ChkLBItens->count(), 3);
        EXPECT_EQ(j.ChkLBItens->item(0)->checkState(), Qt::Checked);  // the header
        EXPECT_EQ(j.ChkLBItens->item(2)->text(), "/" + QString(99, ','));
        // The box proposes the requesting user, so a supervisor has to replace the name.
        EXPECT_EQ(j.EdtSupervisor->text(), "CLARA");
        EXPECT_FALSE(j.BtnVerificaNumTransacao->isEnabled());

        // The order of the cases matters. The first needs unticked items; the second ticks them
        // and nothing unticks them again, so the third gets as far as the justification, where two
        // blanks count as empty.
        const struct {
            const char* nome;
            bool marca;
            QString login, justificativa, mensagem;
        } recusas[] = {
            {"items left unticked", false, "CIVIL", "ok", "Para liberar você deve marcar todos os itens pendentes."},
            {"wrong kind", true, "CAIXA", "ok", "Usuário não é um Supervisor Autorizado."},
            {"no justification", true, "CIVIL", "  ", "É necessário informar a justificativa desta liberação."},
        };
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.nome);
            Gravador().Limpa();
            if (r.marca)
                MarcaTudo(j);
            Libera(j, r.login, "senha", r.justificativa);
            EXPECT_EQ(Textos(), QStringList{r.mensagem});
            EXPECT_FALSE(j.result() == TFrmLiberarTransacao::RESULTADO_LIBERADA);
            // A refusal must leave the request open and the polling running, so that a new attempt
            // or a release from elsewhere can still end it.
            EXPECT_EQ(Status(numero), "A");
            EXPECT_TRUE(j.TimerVerifica->isActive());
        }
        Gravador().Limpa();
        // Needs no MarcaTudo, as the ticks from the refused attempts are still there.
        Libera(j, "CIVIL", "senha", "conferido com o livro");
        EXPECT_EQ(Textos(), QStringList{"Transação liberada com sucesso!"});
        EXPECT_EQ(Gravador().mensagens.value(0).intervaloMs, 5000);
        return j.result();
    };
    ASSERT_TRUE(TLiberatransacaoCTR::AutorizaTransacao(
        7, Pedido(7, {"/CLANÇAMENTO DE ATOS - EXCLUSÃO", "/CAto 1234", "/HCabeçalho", "/IAutorizar exclusão de lançamento ato", "/S", "ignorada"})));
    ASSERT_GT(numero, 0);
    EXPECT_EQ(Status(numero), "L");
    EXPECT_EQ(Escalar(QStringLiteral("SELECT SUPERVISOR || '|' || JUSTIFICATIVA FROM LIBERATRANSACAO WHERE "
                                     "CODLIBERACAO = %1").arg(numero)).toString(),
              "CIVIL|conferido com o livro");
    // The three refusals left no audit row; only the release did.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt(), 1);
    // The row keeps both people: 30 is the user who made the request and 40 the supervisor who
    // released it.
    EXPECT_EQ(Escalar("SELECT TABELA || '|' || OPERACAO || '|' || INFOADICIONAL || '|' || FORMULARIO || '|' || "
                      "UCIDUSER || '|' || UCIDUSER_SUP || '|' || JUSTIFICATIVA FROM UC_AUDITORIA").toString(),
              QString("LIBERAÇÃO|LIBERAÇÃO|Transação liberada pelo Supervisor: CIVIL|Liberação de Transação|30|40|"
              "conferido com o livro"));
    // A window still counted as open here would make the next guarded operation be refused.
    EXPECT_FALSE(TFrmLiberarTransacao::JanelaAberta());
}

TEST_F(LiberacaoTest, ARequestOfObservationsOnlyCanNeverBeReleased)
{
    Supervisor(40, "CIVIL", "senha", "C");
    Nivel(7, "S", "C", "N");
    m_Modal = [&](QDialog& p_J) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        // With nothing to tick, "all items ticked" must not hold by default. The login is valid
        // and no justification is due, so the empty list is the only reason for the refusal.
        EXPECT_EQ(j.ChkLBItens->count(), 0);
        Libera(j, "CIVIL", "senha");
        EXPECT_EQ(Textos(), QStringList{"Para liberar você deve marcar todos os itens pendentes."});
        j.reject();  // Esc leaves the request open
        return j.result();
    };
    EXPECT_FALSE(TLiberatransacaoCTR::AutorizaTransacao(7, Pedido(7, {"/Csó observação", "/Coutra"})));
    // Closing with reject() leaves the status at A, while the exit button of the request turns it
    // into X.
    EXPECT_EQ(Escalar("SELECT STATUS FROM LIBERATRANSACAO").toString(), "A");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt(), 0);
}

TEST_F(LiberacaoTest, ExitCancelsTheRequestSoItsNumberAnswersMessage86)
{
    Nivel(55, "S", "C", "N");
    int numero = 0;
    m_Modal = [&](QDialog& p_J) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        numero = j.EdtTransacaoNumero->text().toInt();
        // A second guarded operation while the window is open is refused.
        EXPECT_FALSE(TLiberatransacaoCTR::AutorizaTransacao(55, Pedido(55, {"/Ioutra"})));
        EXPECT_TRUE(Textos().value(0).startsWith("Já existe uma janela de liberação de transação aberta."));
        // This is the exit of the request page, the one that cancels. The query page has its own
        // button, BtnSair, used further down.
        j.BtBtnSair->click();
        return j.result();
    };
    EXPECT_FALSE(TLiberatransacaoCTR::AutorizaTransacao(55, Pedido(55, {"/Imarcar como não compareceu"})));
    EXPECT_EQ(Status(numero), "X");
    // The nested call was refused before storing anything, so the outer request has the only row.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LIBERATRANSACAO").toInt(), 1);

    Gravador().Limpa();
    m_Modal = [&](QDialog& p_J) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        // The row exists, but with status X, and it gets the same message as a number that cannot
        // be found. The box is cleared and the page stays, ready for another number.
        j.LblEdtNumeroTransacaoLiberar->setText(QString::number(numero));
        j.BtnVerificaNumTransacao->click();
        EXPECT_EQ(Textos(), QStringList{"Número de Transação não localizada ou já liberada."});
        EXPECT_TRUE(j.LblEdtNumeroTransacaoLiberar->text().isEmpty());
        EXPECT_EQ(j.PCTransacao->currentWidget(), j.TbShtSolicita);
        j.BtnSair->click();
        return j.result();
    };
    EXPECT_FALSE(TLiberatransacaoCTR::AutorizaTransacao(0, {}));
    // Looking up a cancelled request must not reopen or otherwise change it.
    EXPECT_EQ(Status(numero), "X");
}

TEST_F(LiberacaoTest, ARequestReleasedElsewhereClosesTheWindowByPolling)
{
    Nivel(37, "S", "C", "N");
    int numero = 0;
    QString visto;
    m_Modal = [&](QDialog& p_J) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        numero = j.EdtTransacaoNumero->text().toInt();
        // Another workstation's release, straight in the database.
        TDMClient outro;
        EXPECT_TRUE(outro.GravaLiberacaoTransacao(numero, "ok", "CHEFE"));
        QElapsedTimer relogio;
        relogio.start();
        // The window's timer fires only while events are processed. The 5 s limit keeps the test
        // from hanging if the window never closes.
        while (j.isVisible() && relogio.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        visto = Textos().value(0);
        return j.result();
    };
    // Nobody clicked in this window and no supervisor was stored by the test: the true result and
    // the name CHEFE both come from the row that was released.
    EXPECT_TRUE(TLiberatransacaoCTR::AutorizaTransacao(37, Pedido(37, {"/Iimprimir"})));
    EXPECT_EQ(visto, QString("A transação número %1 foi LIBERADA\r\npelo supervisor CHEFE").arg(numero));
}

TEST_F(LiberacaoTest, AReleaseLostToAnotherWorkstationWritesNothingAndTakesTheReleasedPath)
{
    Supervisor(40, "CIVIL", "senha", "C");
    Nivel(40, "S", "C", "N");
    m_Modal = [&](QDialog& p_J) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        // Polling has to be out of the way, or the timer could find the release first and the
        // click below would test nothing. The long interval also covers the window starting the
        // timer again without setting a new one.
        j.TimerVerifica->stop();
        j.TimerVerifica->setInterval(60000);
        const int numero = j.EdtTransacaoNumero->text().toInt();
        MarcaTudo(j);
        // Released elsewhere between the window's last look and this click.
        TDMClient outro;
        EXPECT_TRUE(outro.GravaLiberacaoTransacao(numero, "antes", "OUTRO"));
        Libera(j, "CIVIL", "senha");
        // The text is the one polling shows, with the name of the supervisor who got there first
        // and not of the one who clicked.
        EXPECT_EQ(Textos().value(0), QString("A transação número %1 foi LIBERADA\r\npelo supervisor OUTRO").arg(numero));
        return j.result();
    };
    EXPECT_TRUE(TLiberatransacaoCTR::AutorizaTransacao(40, Pedido(40, {"/Iexcluir averbação"})));
    EXPECT_EQ(Escalar("SELECT SUPERVISOR FROM LIBERATRANSACAO").toString(), "OUTRO");
    // The release made above passed no audit data, so a row here could only come from the losing
    // click.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt(), 0);
}

TEST_F(LiberacaoTest, TwoReleasesOfOneRequestAtOnceReleaseItOnceWithOneAuditRow)
{
    const int numero = 900;
    // The request is stored without a window, since only the database step is under test.
    ASSERT_TRUE(m_Cliente->GeraSolicitacaoLiberacaoTransacao(numero, TDateTime::Hoje(), "PC", "CLARA", "C", "0007"));
    TDMServer::TAuditoriaLiberacao a;
    a.empresa = "01";
    a.tabela = a.operacao = "LIBERAÇÃO";
    a.informacao = "x";
    a.formulario = "Liberação de Transação";
    a.data = TDateTime::Agora();
    a.idUser = 30;
    std::vector<std::thread> fios;
    // Atomic because the threads may add to it at the same moment.
    std::atomic<int> liberadas{0};
    // The name is captured by value because the loop variable changes while the threads run. The
    // rest is captured by reference and must outlive them; the audit data is shared and only
    // passed on.
    for (const char* sup : {"UM", "DOIS", "TRES"})
        fios.emplace_back([&, sup] {
            // Each thread has its own server object, so the three releases meet in the database
            // and not in shared program state.
            TDMServer servidor(false);
            if (servidor.GravaLiberacaoTransacao(numero, "j", sup, a))
                ++liberadas;
        });
    // Joining comes before the checks so that the count is final, and before the vector goes away,
    // because destroying a thread not yet joined ends the process.
    for (auto& f : fios)
        f.join();
    // Any of the three may win. The other two must get false and leave no audit row.
    EXPECT_EQ(liberadas.load(), 1);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt(), 1);
    EXPECT_EQ(Status(numero), "L");
}

}  // namespace
