// The birth register form under the offscreen platform on a real database,
// driven by its widgets' names: a new entry saved with its audit row, the
// registry number and the free act with its seal; an alteration rebuilding
// the number without an act; a name longer than its column refused; the
// D.N.V. exit; the numbering another workstation took; a seal lock not
// obtained saving nothing of the registration.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "birth/nascimento/PaisSocioafetivos.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/birth/ComBancoNascimento.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "users/audit/AuditoriaCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The logged user may use every action of the form (the program's own rights
// are proven in the program's tests).
class FrmRegistroNascimento : public TTesteNascimento {
protected:
    // The base SetUp runs first because the INSERTs below need its database. The rows and the
    // static settings depend on each other by value, so change them together: default clerk 1 is
    // the ESCREVENTE row 1, the seal class 1 ties ATOS_TJ to SELO_CLASSIFICACAO, and maternity 7
    // and city 501 are the keys Preenche looks up.
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        InstalaAuditoriaCadastro();
        // Only the address of the fixture's member is handed over, so TearDown has to put nullptr
        // back before the fixture object dies.
        DefineFonteDireitos(&m_Direitos);
        TDadosCartorioMemoria::Libera();
        // These are static members, shared by every test in the process. Two of them come back in
        // the assertions: user 7 is looked for in the audit row, and CNS 012345 must open the
        // registry number.
        TUsuarioLogado::UCIdUser = 7;
        TUsuarioLogado::NomeCompleto = "MARIA";
        TUsuarioLogado::NomeLogin = "maria";
        TCartorio::FolhasNascimento = 300;
        TCartorio::FVNascimento = "N";
        TCartorio::CodLocalidade = 1;
        TCartorio::CodEscreventePadrao = 1;
        TCartorio::SeloDigitalAtivo = true;
        TInfoEmpresa::CodServentia = "012345";
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704')");
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (7, 'SANTA CASA')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
        // Act 216 has value 0 and uses a seal. Its colour DG and class 1 match the stock inserted
        // below, whose letters IGB are those of class 1.
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 216, 'REGISTRO DE NASCIMENTO', "
            "'REGISTRO DE NASCIMENTO', 'RECIBO 216', 0, 'S', 'N', 'A', 'DG', 1)");
        // QString::arg replaces each %1 in the text, so i = 1 gives ID_SELO 1 and NUMERO
        // 'IGB00001-001'. The six seals start with status 'D', and the tests count how many still
        // have it.
        for (int i = 1; i <= 6; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                    .arg(i));
    }
    // The form goes first, while the rights source, the static settings and the database it was
    // built on are still there. The event rounds then let anything left in the queue run before
    // those are taken away, and the base TearDown comes last.
    void TearDown() override
    {
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TDadosCartorioMemoria::Libera();
        DefineFonteDireitos(nullptr);
        TUsuarioLogado::UCIdUser = 0;
        TCartorio::SeloDigitalAtivo = false;
        TCartorio::FolhasNascimento = 0;
        TCartorio::CodEscreventePadrao = 0;
        TInfoEmpresa::CodServentia.clear();
        TTesteNascimento::TearDown();
    }

    // Builds the form and really shows it: the tests ask isVisible() and focusWidget(), which a
    // form never shown could not answer as they expect. The fixture keeps ownership, so the
    // reference is good until TearDown or until another call replaces the form.
    TFrmRegistroNascimento& Abre()
    {
        m_Form = std::make_unique<TFrmRegistroNascimento>();
        m_Form->Cria();
        m_Form->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // findChild matches both the object name and the class, so W may be the widget's class or a
    // base of it; that is how the text and mask edits are read here as plain QLineEdit. A miss is
    // reported with the name looked for, but EXPECT_NE does not end the test.
    template <class W>
    W* Controle(const char* p_Nome)
    {
        W* w = m_Form->findChild<W*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
    // A new entry typed as the clerk does, with the numbering the server gave.
    void Preenche(const QString& p_Nome)
    {
        // The names used by the tests carry an apostrophe and an accent on purpose of coverage:
        // they must survive the trip into the SQL and back unchanged.
        Controle<QLineEdit>("QZ_TextEdit_Nome")->setText(p_Nome);
        Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Sexo")->SetTexto("F", 0);
        // The child's birth date also feeds the parent's age in the date test: it is the day the
        // age is counted on, nine days before the registration date set next.
        Controle<TQZ_DateEdit>("QZ_DateEdit_DataNascimento")->DefineData(Data(2026, 12, 1));
        Controle<TQZ_DateEdit>("QZ_DateEdit_DataRegistro")->DefineData(Data(2026, 12, 10));
        // The search panels take the key as text and look the row up, so 7 and 501 must exist in
        // MATERNIDADE and CIDADE; SetUp inserts them.
        Controle<TPnlPesquisa>("PnlPesquisaMaternidade")->MostraDados("7");
        Controle<TPnlPesquisa>("PnlPesquisaCidadeNascimento")->MostraDados("501");
        Controle<TPnlPesquisa>("PnlPesquisaNaturalidade")->MostraDados("501");
        Controle<QLineEdit>("QZ_TextEdit_Declarante")->setText("JOANA D'ÁVILA");
        Controle<QLineEdit>("QZ_TextEdit_NomePai")->setText("JOSÉ D'ÁVILA");
        Controle<QLineEdit>("QZ_TextEdit_NomeMae")->setText("JOANA D'ÁVILA");
    }
    // toInt() turns a null value into 0, so MAX over an empty table reads as 0. That is why the
    // saved key is asserted to be greater than 0 before it is used in other queries.
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }
    // Joins the texts the recorder holds, in their order. With nothing recorded the result is an
    // empty string, which the date test compares against to prove that no message appeared.
    QString Mensagens() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t.join(" | ");
    }

    // Members are destroyed in reverse order, so without the reset in TearDown the form would
    // outlive m_Direitos, declared after it.
    std::unique_ptr<TFrmRegistroNascimento> m_Form;
    TTodosOsDireitos m_Direitos;
};

// Runs one entry through two saves on the same form: opInclusao to opConsulta, then opEdicao to
// opConsulta. The second half depends on the key, the registry number and the act count left by
// the first, so the order cannot be changed.
TEST_F(FrmRegistroNascimento, NovoGravaEntradaAuditoriaMatriculaEAtoComSeloEAlteracaoSoRefazAMatricula)
{
    TFrmRegistroNascimento& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Registro de Nascimento");
    EXPECT_TRUE(f.ActnIncluir->isEnabled());
    f.ActnIncluir->trigger();
    // ASSERT rather than EXPECT: if the form did not enter inclusion, each later step would fail
    // for the same reason. The recorded messages are printed because they usually tell why the
    // form refused.
    ASSERT_EQ(f.go_Operacao, opInclusao) << Mensagens().toStdString();
    // The server's numbering on the screen; the numbering group closed.
    EXPECT_EQ(Controle<QLineEdit>("QZ_MaskEdit_Livro")->text(), "1");
    // The book is empty, so numbering starts at book 1, term 1. The group is disabled, so the
    // clerk cannot type over these numbers.
    EXPECT_EQ(Controle<QLineEdit>("QZ_MaskEdit_Termo")->text(), "1");
    EXPECT_FALSE(f.GrpBxLivroFolhaTermo->isEnabled());
    EXPECT_FALSE(f.PgCntrlRegistro->isTabVisible(f.PgCntrlRegistro->indexOf(f.TbShtSocioafetivo)));
    EXPECT_FALSE(f.PgCntrlRegistro->isTabVisible(f.PgCntrlRegistro->indexOf(f.TbShtLocalidade)));
    EXPECT_TRUE(f.BtnImportarXML->isVisible());
    Preenche("ANA D'ÁVILA");
    // Messages from opening the form and filling it are dropped, so the text checked below can
    // only come from the save.
    Gravador().Limpa();
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();

    // The table was empty before this save, so the highest key is the key of the entry just
    // written.
    const int chave = Conta("SELECT MAX(CODNASCIMENTO) FROM NASCIMENTO");
    ASSERT_GT(chave, 0);
    EXPECT_EQ(Linha(QStringLiteral("SELECT NOME, NOMEMAE, LIVRONASCIMENTO, ORDEMNASCIMENTO, CODMATERNIDADE, "
                                   "CODCIDADE_3 FROM NASCIMENTO WHERE CODNASCIMENTO = %1")
                        .arg(chave)),
              QStringList({"ANA D'ÁVILA", "JOANA D'ÁVILA", "1", "1", "7", "501"}));
    // The registry number: the office's CNS, kind 1, year, book, page, term.
    const QString matricula =
        Escalar(QStringLiteral("SELECT MATRICULA FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(chave)).toString();
    // Size and prefix are checked here; the whole value is kept in matricula and compared again
    // after the alteration.
    EXPECT_EQ(matricula.size(), 32) << matricula.toStdString();
    EXPECT_TRUE(matricula.startsWith("012345")) << matricula.toStdString();
    // The entry's audit row in the same save.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'NASCIMENTO' AND OPERACAO = "
                                   "'INCLUSÃO' AND UCIDUSER = 7")),
              1);
    // Act 216 free of charge, one seal of the stock, its number in the message.
    ASSERT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 1);
    // Six seals were in stock and one was used, which leaves five. This also makes the next query
    // sound: just one row has a status other than 'D', so its NUMERO is the seal of this act.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'D'"), 5);
    const QString selo = Escalar("SELECT NUMERO FROM SELO_ESTOQUE WHERE STATUS <> 'D'").toString();
    EXPECT_TRUE(Mensagens().contains("Ato gerado com sucesso\r\nSelo utilizado: " + selo)) << Mensagens().toStdString();
    EXPECT_EQ(Conta("SELECT T.CODIGO_ATO FROM ATOS_MOVIMENTO M JOIN ATOS_TJ T ON T.ID_ATO = M.ID_ATO"), 216);
    // The entry points to its act through ID_MOVIMENTO. The right side needs no WHERE because the
    // count above was asserted to be one.
    EXPECT_EQ(Conta(QStringLiteral("SELECT ID_MOVIMENTO FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(chave)),
              Conta("SELECT ID_MOVIMENTO FROM ATOS_MOVIMENTO"));
    // The grid shows the saved entry alone, found by its key's index (not by
    // walking the grid's sort column: that grows with the book).
    EXPECT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    // The plan is asked for on a separate connection, using the command text the grid holds at
    // this moment. Firebird writes INDEX where it looks rows up through an index and ORDER where
    // it walks one to deliver the sort, hence the two checks.
    const QString plano = BancoTeste::Plano(*NovaConexao(), f.CDSConsulta().TextoComando());
    EXPECT_TRUE(plano.contains("INDEX (PK_NASCIMENTO)")) << plano.toStdString();
    EXPECT_FALSE(plano.contains("ORDER")) << plano.toStdString();

    // An alteration: the socio-affective and locality pages open, the number is rebuilt, no act.
    Sql(QStringLiteral("UPDATE NASCIMENTO SET MATRICULA = NULL WHERE CODNASCIMENTO = %1").arg(chave));
    // The grid holds only the saved entry, so the alteration opens that one without any selection.
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao) << Mensagens().toStdString();
    EXPECT_TRUE(f.PgCntrlRegistro->isTabVisible(f.PgCntrlRegistro->indexOf(f.TbShtSocioafetivo)));
    EXPECT_FALSE(f.BtnImportarXML->isVisible());
    EXPECT_EQ(Controle<QLineEdit>("QZ_TextEdit_Nome")->text(), "ANA D'ÁVILA");
    EXPECT_EQ(Controle<QLineEdit>("QZ_TextEdit_NomeMae")->text(), "JOANA D'ÁVILA");
    // Changing the mother's name gives the save something to write, and the query below proves
    // that it reached the table.
    Controle<QLineEdit>("QZ_TextEdit_NomeMae")->setText("JOANA SOUZA");
    // The first save left "Ato gerado com sucesso" in the recorder. Without this clearing, the
    // last check of the test would find that old text.
    Gravador().Limpa();
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    EXPECT_EQ(Escalar(QStringLiteral("SELECT NOMEMAE FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(chave)).toString(),
              "JOANA SOUZA");
    // MATRICULA was set to NULL before the alteration, so an equal value can only have been built
    // again by this save, and from the same numbering.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT MATRICULA FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(chave)).toString(),
              matricula);
    // Still the one act of the inclusion: altering an entry adds none.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 1);
    EXPECT_FALSE(Mensagens().contains("Ato gerado")) << Mensagens().toStdString();
}

// Answers "Não" to the seal lock's retry question, the default button to the rest.
class TDesisteDoSelo : public IApresentadorMensagem {
public:
    // Keeps each text before answering, because the recorder is not the installed presenter while
    // this one is and Mensagens() would not see them. The question is recognised by its wording:
    // if "Tentar novamente?" changes in the program, the default answer is given instead.
    int Apresenta(const TPedidoMensagem& p_Pedido) override
    {
        textos << p_Pedido.texto;
        return p_Pedido.texto.contains(QStringLiteral("Tentar novamente?")) ? RESP_NAO : RespostaPadrao(p_Pedido);
    }
    void CaixaSistema(const QString&, const QString&, int) override {}
    QStringList textos;
};

TEST_F(FrmRegistroNascimento, SemATravaDoSeloNadaDoRegistroEGravadoEATelaFica)
{
    // Another workstation holds the seal lock, and the clerk gives up trying.
    Sql("INSERT INTO SEMAFORO (TIPO, COMPUTADOR, DATA_HORA) VALUES ('SEL', 'OUTRA', CURRENT_TIMESTAMP)");
    // A short interval keeps the wait for the occupied semaphore from slowing the test; TVolta
    // puts 1000 ms back.
    TDMClient::DefineIntervaloSemaforoMs(10);
    TDesisteDoSelo desiste;
    DefineApresentadorMensagem(&desiste);
    // A destructor does the restoring because a failed ASSERT returns from the test at once. The
    // order of declaration matters too: volta comes after desiste and is therefore destroyed
    // before it, so the recorder is installed again while the presenter it replaces still exists.
    struct TVolta {
        TApresentadorGravador& gravador;
        ~TVolta()
        {
            gravador.Instala();
            TDMClient::DefineIntervaloSemaforoMs(1000);
        }
    } volta{Gravador()};
    TFrmRegistroNascimento& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao) << desiste.textos.join(" | ").toStdString();
    Preenche("ANA D'ÁVILA");
    f.ActnGravar->trigger();

    // Both texts are needed: the clerk is told that the act was not saved, and the success message
    // must not appear beside it.
    const QString vistas = desiste.textos.join(" | ");
    EXPECT_TRUE(vistas.contains("O ato não foi gravado.")) << vistas.toStdString();
    EXPECT_FALSE(vistas.contains("Dados gravados com sucesso!")) << vistas.toStdString();
    // The form stays in inclusion with the typed name, so the clerk can try again without filling
    // it in anew.
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(Controle<QLineEdit>("QZ_TextEdit_Nome")->text(), "ANA D'ÁVILA");
    // Registration, act, seal, audit row and numbering are one unit: when the seal lock fails,
    // none may remain. SetUp writes no row that these queries count, so zero is the exact
    // expectation for each.
    for (const char* sql : {"SELECT COUNT(*) FROM NASCIMENTO", "SELECT COUNT(*) FROM ATOS_MOVIMENTO",
                            "SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS <> 'D'",
                            "SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'NASCIMENTO'",
                            "SELECT COUNT(*) FROM NUMERACAO_REGISTRO"}) {
        // Adds the query to the failure output; otherwise five identical assertions could not be
        // told apart.
        SCOPED_TRACE(sql);
        EXPECT_EQ(Conta(QString::fromLatin1(sql)), 0);
    }
}

TEST_F(FrmRegistroNascimento, NomeMaiorQueAColunaERecusadoSemNadaGravado)
{
    TFrmRegistroNascimento& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    // One character over the limit of 60, with the rest of the form valid, so the length is the
    // only reason left for a refusal.
    Preenche(QString(61, QLatin1Char('A')));
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opInclusao);
    // ASSERT guards the index on the next line, which needs at least one message. Exactly one also
    // means that no second warning or success text followed the refusal.
    ASSERT_EQ(Gravador().mensagens.size(), 1) << Mensagens().toStdString();
    EXPECT_EQ(Gravador().mensagens[0].texto, "O Nome do registrado tem 61 caracteres; o máximo é 60.");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), 0);
    // The typed name is neither cut to 60 nor cleared; the clerk shortens it himself.
    EXPECT_EQ(Controle<QLineEdit>("QZ_TextEdit_Nome")->text().size(), 61);
    // Sixty pass.
    Controle<QLineEdit>("QZ_TextEdit_Nome")->setText(QString(60, QLatin1Char('A')));
    // Saves from the same screen after the refusal, so this proves both the limit, 60 being
    // accepted, and that a refused save leaves the form able to save.
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO"), 1);
}

TEST_F(FrmRegistroNascimento, SaidaDaDNVSoAbortaQuandoOutraEntradaATem)
{
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, REG_NASC_VIVO) VALUES (90, 'OUTRA', 'MÃE', '12345678903')");
    TFrmRegistroNascimento& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    struct TCaso {
        const char* dnv;
        bool aceita;
    };
    // The three cases are a number held by entry 90, a number nobody holds, and an empty one,
    // which passes because there is nothing to look up.
    for (const TCaso& c : {TCaso{"12345678903", false}, TCaso{"98765432100", true}, TCaso{"", true}}) {
        // The flag lives in the form and is shared by the three cases. Setting it to false before
        // each call makes the value read below the result of that call alone.
        f.gv_AbortarGravar = false;
        Gravador().Limpa();
        f.QZ_ValidadorDoc_DNV->DefineTexto(QString::fromLatin1(c.dnv));
        // The return value and gv_AbortarGravar must always be opposites: for 12345678903 the
        // method returns false and the flag becomes true.
        EXPECT_EQ(f.ValidaDNVInformada(), c.aceita) << c.dnv;
        EXPECT_EQ(f.gv_AbortarGravar, !c.aceita) << c.dnv;
        // Checks both directions: a refusal must open with this text and name the holder, OUTRA,
        // and an accepted number must not show it.
        EXPECT_EQ(Mensagens().startsWith("Número de DNV já registrado.\r\nNome: OUTRA"), !c.aceita)
            << Mensagens().toStdString();
    }
}

TEST_F(FrmRegistroNascimento, NumeracaoTomadaPorOutraEstacaoFicaNaTelaComANovaNumeracao)
{
    TFrmRegistroNascimento& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    Preenche("ANA D'ÁVILA");
    // Another workstation saves book 1, term 1 meanwhile.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, "
        "FRENTEVERSO, CODLOCALIDADE, TIPOREGISTRO) VALUES (90, 'OUTRA', 'MÃE', 1, 1, 1, 'F', 1, 'R')");
    // Entry 90 was given its key by hand. Moving the generator to 100 keeps the keys drawn from it
    // away from that one.
    Sql("SET GENERATOR CODNASCIMENTO_GEN TO 100");
    Gravador().Limpa();
    f.ActnGravar->trigger();
    // The numbers were shown when the inclusion began, but the save finds them taken. It refuses,
    // stays in inclusion and renews the numbering instead of silently saving under a number the
    // clerk has not seen.
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_TRUE(Mensagens().contains("O Livro 1, Termo 1 já foi utilizado por outro registro.")) << Mensagens().toStdString();
    EXPECT_TRUE(Mensagens().contains("A numeração deste registro mudou para Livro 1, ")) << Mensagens().toStdString();
    // The other entry took term 1 of book 1, so the next free term is 2; the rest of what was
    // typed stays.
    EXPECT_EQ(Controle<QLineEdit>("QZ_MaskEdit_Termo")->text(), "2");
    EXPECT_EQ(Controle<QLineEdit>("QZ_TextEdit_Nome")->text(), "ANA D'ÁVILA");
    // The one row is the other workstation's; the refused save added nothing.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO"), 1);
    // Saving again succeeds on the new numbering.
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    // In the SQL literal the apostrophe of D'ÁVILA is doubled, as the statement is written here by
    // hand.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO WHERE ORDEMNASCIMENTO = 2 AND NOME = 'ANA D''ÁVILA'"), 1);
}

}  // namespace

namespace {

// The field rules: twin and pregnancy type, the indigenous box, the address
// copy, the naturalness shown from the birth city, a cancelled entry.
TEST_F(FrmRegistroNascimento, RegrasDosCamposEEntradaCancelada)
{
    TFrmRegistroNascimento& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    EXPECT_FALSE(f.QZ_ComboSelecao_TipoGravidez->isEnabled());
    // The value is set and the handler then called directly, so the rule is tested whatever
    // signals the combo sends. Twin "S" puts "2" in the pregnancy type and enables it.
    f.QZ_ComboSelecao_Gemeo->SetTexto("S", 0);
    f.GemeoChange();
    EXPECT_EQ(f.QZ_ComboSelecao_TipoGravidez->GetSigla(), "2");
    EXPECT_TRUE(f.QZ_ComboSelecao_TipoGravidez->isEnabled());
    // The rule also works backwards: type "1" returns the twin field to "N", and the next run of
    // GemeoChange then disables the type again.
    f.QZ_ComboSelecao_TipoGravidez->SetTexto("1", 0);
    f.TipoGravidezChange();
    EXPECT_EQ(f.QZ_ComboSelecao_Gemeo->GetSigla(), "N");
    f.GemeoChange();
    EXPECT_FALSE(f.QZ_ComboSelecao_TipoGravidez->isEnabled());

    // No handler is called here: the tick itself must open the panel, through the box's own
    // signal.
    f.QZ_CheckBox_Indigena->setChecked(true);
    EXPECT_TRUE(f.PnlIndigena->isEnabled());
    f.QZ_TextEdit_RANILivro->setText("10");
    f.QZ_DateEdit_DataRANI->DefineData(Data(2026, 11, 20));
    // Unticking does more than close the panel. It also empties the book and date typed in it, so
    // no indigenous data stays behind in an entry that is no longer marked as such.
    f.QZ_CheckBox_Indigena->setChecked(false);
    EXPECT_FALSE(f.PnlIndigena->isEnabled());
    EXPECT_TRUE(f.QZ_TextEdit_RANILivro->text().isEmpty());
    EXPECT_TRUE(f.QZ_DateEdit_DataRANI->Data().Vazia());

    f.Pai.Endereco->setText("RUA UM");
    f.Pai.Bairro->setText("CENTRO");
    f.Pai.CidadeResidencia->MostraDados("501");
    // The mother's district is filled before the copy while her street and city are empty. The
    // copy only fills gaps: she receives RUA UM and city 501 but keeps VILA instead of the
    // father's CENTRO.
    f.Mae.Bairro->setText("VILA");
    f.CopiaEnderecoPaiParaMae();
    EXPECT_EQ(f.Mae.Endereco->text(), "RUA UM");
    EXPECT_EQ(f.Mae.Bairro->text(), "VILA");
    EXPECT_EQ(f.Mae.CidadeResidencia->PesquisaComboEdit->text(), "501");
    // The answer is prepared before the trigger, since the question is answered while the cancel
    // action is still running.
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta);

    // A stored entry without naturalness shows the birth city; a cancelled one is not altered.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, CODCIDADE_3, CODNATURALIDADE, SITUACAOREGISTRO, "
        "TIPOREGISTRO) VALUES (40, 'BIA', 'MÃE', 501, 0, 'A', 'R')");
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, SITUACAOREGISTRO, TIPOREGISTRO) VALUES "
        "(41, 'BIA CANCELADA', 'MÃE', 'C', 'R')");
    // Entry 40 is active and entry 41 has SITUACAOREGISTRO 'C'. Both go through the same steps, so
    // the different outcome comes from the stored entry and not from the way it was opened.
    for (const auto& [chave, alteravel] : {std::pair{40, true}, std::pair{41, false}}) {
        ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(f, TNascimentoCTR::Especie(), chave));
        // The alteration works on the entry in the grid, so the reload must have left just the one
        // asked for.
        ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
        Gravador().Limpa();
        f.ActnAlterar->trigger();
        EXPECT_EQ(f.go_Operacao == opEdicao, alteravel) << chave;
        if (alteravel) {
            // Entry 40 stores naturalness 0 and birth city 501. The 0 counts as not informed, so
            // the field shows 501.
            EXPECT_EQ(f.PnlPesquisaNaturalidade->PesquisaComboEdit->text(), "501");
            Gravador().Responde(RESP_SIM);
            // Leaves the edit, so that the next entry is loaded with the form back in
            // consultation.
            f.ActnCancelar->trigger();
        } else {
            EXPECT_EQ(Mensagens(), "Este Registro está cancelado.\r\nAlteração não permitida.");
        }
    }
}

}  // namespace

namespace {

// Leaving a field by Enter/Tab or by Shift+Tab: the page and field it goes to.
TEST_F(FrmRegistroNascimento, TeclasDeSaidaLevamAPaginaEAoCampoDaTabela)
{
    TFrmRegistroNascimento& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    struct TCaso {
        QWidget* sai;
        bool enterTab;
        QWidget* pagina;  // nullptr: the header
        // nullptr means that the field is not checked: the row that leaves the a-rogo memo
        // forwards only asks for the documents page.
        QWidget* campo;
    };
    // The search panel is a composite; the focus lands on the edit inside it, so that edit is what
    // the table must name.
    QWidget* posto = f.PnlPesquisaPostoIndigena->PesquisaComboEdit;
    // Each row reads: field left, direction (true is Enter/Tab, false is Shift+Tab), page
    // expected, field expected. For example, leaving Declarante forwards opens the father's page
    // at his name, and Shift+Tab from that name returns to Declarante in the header.
    const TCaso casos[] = {
        {f.QZ_TextEdit_Declarante, false, nullptr, f.PnlPesquisaNaturalidade->PesquisaComboEdit},
        {f.QZ_TextEdit_Declarante, true, f.TbShtPai, f.Pai.Nome},
        {f.Pai.Nome, false, nullptr, f.QZ_TextEdit_Declarante},
        {f.Pai.Avoa, false, f.TbShtPai, f.Pai.Avo},
        {f.Pai.Avoa, true, f.TbShtMae, f.Mae.Nome},
        {f.Mae.Nome, false, f.TbShtPai, f.Pai.Avoa},
        {f.Mae.Avoa, false, f.TbShtMae, f.Mae.Avo},
        {f.Mae.Avoa, true, f.TbShtObservacao, f.mmObservacao},
        {f.mmObservacao, false, f.TbShtMae, f.Mae.Avoa},
        {f.mmObservacao, true, f.TbShtTestemunha, f.Testemunha1.Nome},
        {f.Testemunha1.Nome, false, f.TbShtObservacao, f.mmObservacao},
        {f.Testemunha2.Nome, false, f.TbShtObservacao, f.mmObservacao},
        {f.Testemunha2.Endereco, false, f.TbShtTestemunha, f.Testemunha2.Dados},
        {f.Testemunha2.Endereco, true, f.TbShtMandado, f.QZ_CheckBox_Adocao},
        {f.QZ_CheckBox_Adocao, false, f.TbShtTestemunha, f.Testemunha2.Endereco},
        {f.mmAnotacaoMandado, false, f.TbShtMandado, f.QZ_TextEdit_VaraLocalidade},
        {f.mmAnotacaoMandado, true, f.TbShtIndigena, f.QZ_CheckBox_Indigena},
        {posto, false, f.TbShtIndigena, f.QZ_DateEdit_DataRANI},
        {posto, true, f.TbShtARogo, f.mmARogo},
        {f.mmARogo, false, f.TbShtIndigena, posto},
        {f.mmARogo, true, f.TbShtDocumentos, nullptr},
        {f.QZ_TextEdit_Email, false, f.TbShtARogo, f.mmARogo},
        {f.QZ_TextEdit_Email, true, nullptr, f.QZ_TextEdit_Nome},
    };
    // The indigenous details are open (their post can take the focus).
    f.QZ_CheckBox_Indigena->setChecked(true);
    // Climbs from the field through its parents until one of them is a page of the tab widget. A
    // header field reaches the top without meeting a page and gives nullptr.
    auto paginaDe = [&f](QWidget* p_Campo) -> QWidget* {
        for (QWidget* w = p_Campo; w; w = w->parentWidget())
            if (f.PgCntrlRegistro->indexOf(w) >= 0)
                return w;
        return nullptr;
    };
    int i = 0;
    for (const TCaso& c : casos) {
        // The trace shows the row's index in casos, counted from 0.
        SCOPED_TRACE(i++);
        // The clerk is on the page of the field he leaves.
        if (QWidget* pagina = paginaDe(c.sai))
            f.PgCntrlRegistro->setCurrentWidget(pagina);
        else
            f.PgCntrlRegistro->setCurrentWidget(f.TbShtLocalidade);
        // Takes the focus away from the previous case's target. The two witness names lead to the
        // same memo one after the other, and without this the second could pass on the focus left
        // by the first.
        f.setFocus();
        // The last two arguments are the two directions, forwards and backwards, so exactly one of
        // them is true.
        f.SaidaCampo(c.sai, c.enterTab, !c.enterTab);
        QApplication::processEvents();
        if (c.pagina) {
            EXPECT_EQ(f.PgCntrlRegistro->currentWidget(), c.pagina);
        }
        if (c.campo) {
            EXPECT_EQ(QApplication::focusWidget(), c.campo);
        }
    }
    // With the box unticked, Shift+Tab from the a-rogo memo goes to the box.
    f.QZ_CheckBox_Indigena->setChecked(false);
    f.PgCntrlRegistro->setCurrentWidget(f.TbShtARogo);
    f.SaidaCampo(f.mmARogo, false, true);
    QApplication::processEvents();
    // In the table the same key led to the post. With the box unticked its panel is disabled and
    // the post cannot take the focus, so the box itself is the way in.
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_CheckBox_Indigena);
    // Outside inclusion and alteration nothing moves.
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
    // Any page other than the first would do; it is set after the cancel so that the check below
    // compares with a known one.
    f.PgCntrlRegistro->setCurrentWidget(f.TbShtPai);
    f.SaidaCampo(f.QZ_TextEdit_Email, true, false);
    EXPECT_EQ(f.PgCntrlRegistro->currentWidget(), f.TbShtPai);
}

}  // namespace

namespace {

// A parent's birth date after the server's date stops the save; a good one
// gives the age on the child's birth date; an empty one passes unchecked.
TEST_F(FrmRegistroNascimento, DataDoGenitorFuturaBloqueiaEValidaDaAIdade)
{
    TFrmRegistroNascimento& f = Abre();
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    Preenche("ANA D'ÁVILA");
    struct TCaso {
        TDateTime data;
        bool aceita;
        const char* idade;
        const char* mensagem;
    };
    // The age is counted on the child's birth date, 1 December 2026. A father born on 2 December
    // 1990 turns 36 one day later, so 35 is right; counting on the registration date, 10 December,
    // would give 36. The empty date is accepted and leaves the age blank.
    const TCaso casos[] = {
        {Data(2026, 12, 18), false, "", "ATENÇÃO!\r\nData informada maior que a data atual."},
        {Data(1990, 12, 2), true, "35", nullptr},
        {TDateTime(), true, "", nullptr},
    };
    for (const TCaso& c : casos) {
        f.gv_AbortarGravar = false;
        // Without this the 35 of the second case would still be in the field when the empty date
        // expects no age.
        f.Pai.Idade->clear();
        Gravador().Limpa();
        f.Pai.DataNascimento->DefineData(c.data);
        // true selects the father here: his date is the one read and his age the one filled in.
        EXPECT_EQ(f.DataGenitorSaida(true), c.aceita);
        EXPECT_EQ(f.gv_AbortarGravar, !c.aceita);
        EXPECT_EQ(f.Pai.Idade->text(), QString::fromLatin1(c.idade));
        // A null mensagem stands for no message at all, so the accepted dates must leave the
        // recorder empty.
        EXPECT_EQ(Mensagens(), c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
    }
    // The save stops at the future date, as the field's exit leaves it.
    f.Pai.DataNascimento->DefineData(Data(2026, 12, 18));
    // The page must be the current one before setFocus, because a field on a hidden page cannot
    // hold the focus.
    f.PgCntrlRegistro->setCurrentWidget(f.TbShtPai);
    f.Pai.DataNascimento->setFocus();
    QApplication::processEvents();
    Gravador().Limpa();
    // Triggering the action moves no focus by itself, so the clerk is still inside the date field
    // when the save begins. The save has to catch the date all the same, stay in inclusion and
    // write nothing.
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_TRUE(Mensagens().contains("Data informada maior que a data atual.")) << Mensagens().toStdString();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO"), 0);
}

}  // namespace
