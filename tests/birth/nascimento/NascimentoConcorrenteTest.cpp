// Two workstations on the Firebird server, each with the birth register form
// open, offered the same numbering and saving at once: both entries end on
// distinct numberings, the one refused keeps what its clerk typed and saves
// on the next numbering, and each takes one seal of the stock. A workstation
// killed at any moment of its save leaves its registration whole or none of
// it, and its seal lock never holds up the next workstation's save.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "core/state/Cartorio.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/CredenciaisBanco.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/birth/ComBancoNascimento.h"
#include "tests/support/EstacaoMorta.h"
#include "users/audit/AuditoriaCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program folder of another workstation, with the installation's credentials.
QString PastaDaEstacao(const QString& p_PastaTeste, const QString& p_Nome)
{
    // The name is appended without a separator, so the test folder has to arrive with its trailing
    // slash.
    const QString pasta = p_PastaTeste + p_Nome;
    QDir().mkpath(pasta);
    const QString credenciais = pasta + QLatin1Char('/') + CredenciaisBanco::NOME_ARQUIVO;
    // QFile::copy refuses to overwrite and returns false. A name used again, as VITIMA is for each
    // death, would fail the expectation without this test.
    if (!QFile::exists(credenciais)) {
        EXPECT_TRUE(QFile::copy(p_PastaTeste + CredenciaisBanco::NOME_ARQUIVO, credenciais));
        QFile::setPermissions(credenciais, QFile::ReadOwner | QFile::WriteOwner);
    }
    return pasta;
}

// The other workstation: its own program folder, and its command lines.
class TEstacaoNascimento {
public:
    TEstacaoNascimento(const QString& p_PastaTeste, const QString& p_Endereco, const QString& p_Nome)
    {
        // Only the error channel passes through to the test's own output; standard output stays
        // readable here because it carries the replies.
        m_Processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Processo.start(QStringLiteral(AUXILIAR_NASCIMENTO_EXE),
                         {PastaDaEstacao(p_PastaTeste, p_Nome), p_Endereco, p_Nome});
        // This waits for the process to start, not for it to be ready. The first command may be
        // written early, and its reply is what shows that the program is working.
        EXPECT_TRUE(m_Processo.waitForStarted());
    }
    ~TEstacaoNascimento()
    {
        Envia("FIM");
        // A program that does not end within 30 seconds of FIM is killed, so a hung workstation
        // cannot hold up the test run.
        if (!m_Processo.waitForFinished(30000))
            m_Processo.kill();
    }
    void Envia(const QByteArray& p_Comando)
    {
        m_Processo.write(p_Comando + "\n");
        // QProcess only buffers a write until an event loop or a wait call sends it. Without this
        // wait the command could stay here while the test is busy with its own save.
        m_Processo.waitForBytesWritten();
    }
    // The next line it prints (empty after two minutes without one).
    QString Resposta()
    {
        // A line may already be buffered, so that is asked first. Each arrival of data starts the
        // two minutes again, and a partial line keeps the loop waiting for its end.
        while (!m_Processo.canReadLine())
            if (!m_Processo.waitForReadyRead(120000))
                return QString();
        return QString::fromUtf8(m_Processo.readLine()).trimmed();
    }
    // Replies are matched to commands by order alone, so no earlier reply may be left unread when
    // this is called.
    QString Comando(const QByteArray& p_Comando)
    {
        Envia(p_Comando);
        return Resposta();
    }

private:
    QProcess m_Processo;
};

// This process plays one workstation with a real form, while the others run as child processes on
// the same server database. The globals set here reach only this process; what the workstations
// share is the rows.
class NascimentoConcorrente : public TTesteNascimento {
protected:
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        m_Endereco = PassaParaServidor(QStringLiteral("nascimentos"));
        // Skipping in SetUp leaves out the test body but still runs TearDown, which therefore has
        // to cope with a form that was not created.
        if (m_Endereco.isEmpty())
            GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
        InstalaAuditoriaCadastro();
        DefineFonteDireitos(&m_Direitos);
        TDadosCartorioMemoria::Libera();
        TUsuarioLogado::UCIdUser = 7;
        TUsuarioLogado::NomeLogin = "maria";
        TCartorio::FolhasNascimento = 300;
        TCartorio::FVNascimento = "N";
        TCartorio::CodLocalidade = 1;
        TCartorio::CodEscreventePadrao = 1;
        TCartorio::SeloDigitalAtivo = true;
        TInfoEmpresa::CodServentia = "012345";
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704')");
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (7, 'SANTA CASA')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
            "'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
        // The act uses a seal, and its colour DG and classification 1, letters IGB, agree with the
        // stock inserted below.
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 216, 'REGISTRO DE NASCIMENTO', "
            "'REGISTRO DE NASCIMENTO', 'RECIBO 216', 0, 'S', 'N', 'A', 'DG', 1)");
        // Both marks take the same number, so 3 gives IGB00003-003. Status D marks a seal still in
        // stock, and the tests count the others as taken.
        for (int i = 1; i <= 8; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                    .arg(i));
    }
    void TearDown() override
    {
        // The form goes first and pending events run next, while the rights source and the globals
        // it works with are still in place.
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TDadosCartorioMemoria::Libera();
        // The source points to a member of this fixture, so it is withdrawn before the fixture is
        // destroyed.
        DefineFonteDireitos(nullptr);
        TUsuarioLogado::UCIdUser = 0;
        TCartorio::SeloDigitalAtivo = false;
        TCartorio::FolhasNascimento = 0;
        TCartorio::CodEscreventePadrao = 0;
        TInfoEmpresa::CodServentia.clear();
        TTesteNascimento::TearDown();
    }
    QString Estado() const
    {
        // The text has the shape of the other workstation's replies: operation, book and term, as
        // in "I 1 1". An operation other than inclusion reads as C.
        return QStringLiteral("%1 %2 %3")
            .arg(m_Form->go_Operacao == opInclusao ? QLatin1Char('I') : QLatin1Char('C'))
            .arg(m_Form->QZ_MaskEdit_Livro->text(), m_Form->QZ_MaskEdit_Termo->text());
    }
    QString Mensagens() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t.join(" | ").replace("\r\n", " ");
    }
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }

    QString m_Endereco;
    TTodosOsDireitos m_Direitos;
    std::unique_ptr<TFrmRegistroNascimento> m_Form;
};

TEST_F(NascimentoConcorrente, DuasEstacoesGravamNumeracoesDistintasEAQueCedeuGuardaODigitado)
{
    TEstacaoNascimento outra(Pasta(), m_Endereco, QStringLiteral("ESTACAO_B"));
    // Both workstations start a new entry: the server offers each book 1, term 1.
    const QString novo = outra.Comando("NOVO");
    ASSERT_TRUE(novo.startsWith("NOVO I 1 1")) << novo.toStdString();
    // The other workstation already holds book 1, term 1 and has not saved. This form must be
    // offered the same pair, which shows that an offer reserves nothing and sets up the collision.
    m_Form = std::make_unique<TFrmRegistroNascimento>();
    m_Form->Cria();
    m_Form->show();
    QApplication::processEvents();
    m_Form->ActnIncluir->trigger();
    ASSERT_EQ(Estado(), "I 1 1") << Mensagens().toStdString();
    ASSERT_EQ(outra.Comando("DIGITA BRUNO DA ESTAÇÃO B"), "DIGITA");
    TFrmRegistroNascimento& f = *m_Form;
    f.QZ_TextEdit_Nome->setText("ANA D'ÁVILA");
    f.QZ_DateEdit_DataNascimento->DefineData(Data(2026, 12, 1));
    f.QZ_DateEdit_DataRegistro->DefineData(Data(2026, 12, 10));
    f.PnlPesquisaMaternidade->MostraDados("7");
    f.PnlPesquisaCidadeNascimento->MostraDados("501");
    f.PnlPesquisaNaturalidade->MostraDados("501");
    f.QZ_TextEdit_Declarante->setText("JOSÉ D'ÁVILA");
    f.Mae.Nome->setText("JOANA D'ÁVILA");

    // Both save at once.
    Gravador().Limpa();
    // The command is sent without waiting for its reply, since waiting would let the other save
    // finish before this one began. Either workstation may win, so the checks below handle both
    // outcomes.
    outra.Envia("GRAVA");
    f.ActnGravar->trigger();
    QString daOutra = outra.Resposta();
    ASSERT_TRUE(daOutra.startsWith("GRAVA ")) << daOutra.toStdString();
    const bool outraCedeu = daOutra.startsWith("GRAVA I ");
    const bool estaCedeu = f.go_Operacao == opInclusao;
    // Exactly one was refused, with the numbering's message and the next numbering on its screen.
    ASSERT_NE(outraCedeu, estaCedeu) << daOutra.toStdString() << " / " << Mensagens().toStdString();
    const QString recusa = QStringLiteral("O Livro 1, Termo 1 já foi utilizado por outro registro.");
    if (outraCedeu) {
        // The reply carries the state, the name on the screen and the messages, separated by bars.
        // The name shows that the typed data outlived the refusal.
        EXPECT_TRUE(daOutra.startsWith("GRAVA I 1 2|BRUNO DA ESTAÇÃO B|")) << daOutra.toStdString();
        EXPECT_TRUE(daOutra.contains(recusa)) << daOutra.toStdString();
        EXPECT_TRUE(daOutra.contains("A numeração deste registro mudou para Livro 1, ")) << daOutra.toStdString();
        // The new reply replaces the refused one, so the check after the branches holds whichever
        // side gave way.
        daOutra = outra.Comando("GRAVA");
    } else {
        EXPECT_EQ(Estado(), "I 1 2");
        EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "ANA D'ÁVILA");
        EXPECT_EQ(f.Mae.Nome->text(), "JOANA D'ÁVILA");
        EXPECT_EQ(f.PnlPesquisaMaternidade->PesquisaComboEdit->text(), "7");
        EXPECT_TRUE(Mensagens().contains(recusa)) << Mensagens().toStdString();
        EXPECT_TRUE(Mensagens().contains("A numeração deste registro mudou para Livro 1, ")) << Mensagens().toStdString();
        Gravador().Limpa();
        f.ActnGravar->trigger();
    }
    // The second save of the one that gave way succeeds on the new numbering.
    EXPECT_TRUE(daOutra.startsWith("GRAVA C ")) << daOutra.toStdString();
    EXPECT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO"), 2);
    // The one that gave way has term 2 and the winner term 1. The doubled apostrophe is the SQL
    // form of the single one in the name.
    EXPECT_EQ(Linha(QStringLiteral("SELECT ORDEMNASCIMENTO FROM NASCIMENTO WHERE NOME = '%1'")
                        .arg(outraCedeu ? "BRUNO DA ESTAÇÃO B" : "ANA D''ÁVILA")),
              QStringList{"2"});
    EXPECT_EQ(Linha(QStringLiteral("SELECT ORDEMNASCIMENTO, NOMEMAE FROM NASCIMENTO WHERE NOME = '%1'")
                        .arg(outraCedeu ? "ANA D''ÁVILA" : "BRUNO DA ESTAÇÃO B")),
              QStringList({"1", "JOANA D'ÁVILA"}));
    // One act 216 and one seal for each entry, each registry number built.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 2);
    EXPECT_EQ(Conta("SELECT COUNT(DISTINCT ID_SELO) FROM SELO_MOVIMENTO"), 2);
    // Counting per entry catches two seals on one entry and none on the other, which the totals
    // above would let through.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO N WHERE (SELECT COUNT(*) FROM SELO_MOVIMENTO S WHERE "
                    "S.ID_MOVIMENTO = N.ID_MOVIMENTO) = 1"),
              2);
    // Three saves were tried and one was refused. Two seals out of stock mean that the refusal
    // used up none.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS <> 'D'"), 2);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO N JOIN ATOS_MOVIMENTO M ON M.ID_MOVIMENTO = N.ID_MOVIMENTO "
                    "WHERE CHAR_LENGTH(N.MATRICULA) = 32"),
              2);
}

TEST_F(NascimentoConcorrente, UmaEstacaoMortaEmQualquerMomentoDaGravacaoDeixaORegistroInteiroOuNenhum)
{
    constexpr int mortes = 12;
    // SetUp left seals 1 to 8, and this adds 9 to 34. The living workstation needs 13 and the
    // victims at most 12, so 25 of the 34 can be used and the stock does not run out.
    for (int i = 9; i <= 2 * mortes + 10; ++i)
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                           "(%1, 'IGB%1', 'D', 'IGB', 'DG')")
                .arg(i));
    // The workstation that lives on saves after every death; a killed one's
    // lock that held it up would first cost it the seal question.
    TEstacaoNascimento viva(Pasta(), m_Endereco, QStringLiteral("ESTACAO_VIVA"));
    int gravadasViva = 0;
    const auto gravaViva = [&] {
        EXPECT_TRUE(viva.Comando("NOVO").startsWith("NOVO I "));
        EXPECT_EQ(viva.Comando("DIGITA VIVA " + QByteArray::number(++gravadasViva)), "DIGITA");
        // The clock starts after the typing, so the result is the time of the save alone, in
        // milliseconds, with the second attempt included when there is one.
        QElapsedTimer t;
        t.start();
        QString r = viva.Comando("GRAVA");
        // A killed workstation's commit that had reached the server lands
        // after this screen took its numbering: the clerk, shown the next
        // one, saves again.
        if (r.startsWith("GRAVA I ") && r.contains(QString::fromUtf8("já foi utilizado por outro registro")))
            r = viva.Comando("GRAVA");
        EXPECT_TRUE(r.startsWith("GRAVA C ")) << r.toStdString();
        EXPECT_FALSE(r.contains(QString::fromUtf8("Não foi possível obter número do selo digital"))) << r.toStdString();
        return int(t.elapsed());
    };
    // The first save runs with no victim about, and its duration is the measure handed over for
    // choosing the moments of death.
    TMomentosMorte momentos(gravaViva());
    // The seed is added to each failure reported from here on, so a failing run can be told by its
    // moments.
    SCOPED_TRACE(QStringLiteral("semente %1").arg(momentos.Semente()).toStdString());
    QStringList vistas;
    for (int k = 1; k <= mortes; ++k) {
        const int ms = momentos.Proximo();
        {
            // The inner block ends the victim object before the living workstation saves again.
            TEstacaoMorta vitima(QStringLiteral(AUXILIAR_NASCIMENTO_EXE),
                                 {PastaDaEstacao(Pasta(), QStringLiteral("VITIMA")), m_Endereco, QStringLiteral("VITIMA")});
            vitima.Envia("NOVO");
            ASSERT_TRUE(vitima.Linha("NOVO I ").size() > 0) << vitima.Saida().toStdString();
            vitima.Envia("DIGITA VITIMA " + QByteArray::number(k));
            // The replies to NOVO and DIGITA are awaited so that the delay does not run out during
            // start-up or typing. GRAVA gets no such wait, because the kill has to be able to fall
            // inside the save.
            ASSERT_EQ(vitima.Linha("DIGITA"), "DIGITA") << vitima.Saida().toStdString();
            vitima.Envia("GRAVA");
            vitima.MataApos(ms);
        }
        gravaViva();
        // This only records what was seen, such as "40 ms: nada". Either result is acceptable for
        // a victim, and the list is printed if a later check fails.
        vistas << QStringLiteral("%1 ms: %2").arg(ms).arg(Conta(QStringLiteral(
                      "SELECT COUNT(*) FROM NASCIMENTO WHERE NOME = 'VITIMA %1'").arg(k)) ? "gravado" : "nada");
    }
    SCOPED_TRACE(vistas.join(QStringLiteral(", ")).toStdString());

    // The condition 1 = 1 takes in the whole table, so the victims' entries are checked along with
    // those of the living workstation.
    const int registros = ConfereRegistrosInteiros([this](const QString& p_Sql) { return Conta(p_Sql); },
                                                   QStringLiteral("NASCIMENTO"), QStringLiteral("1 = 1"),
                                                   QStringLiteral("ORDEMNASCIMENTO"), QStringLiteral("NASCIMENTO"));
    // The living workstation saved once before the first death and once after each of the 12,
    // which makes 13. Each victim adds one entry or none, so the total has a lower bound here,
    // while the count by name below is exact.
    EXPECT_GE(registros, mortes + 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO WHERE NOME STARTING WITH 'VIVA '"), mortes + 1);
}

}  // namespace
