// The socio-affective parents as the birth form holds them, on a real
// database: the page's names and buttons, the dialog driven by object names
// under the offscreen platform, and the save of an alteration as the form
// runs it (the entry's UPDATE with its detail rows, the removals' DELETE and
// the audit rows in one script), read back on a second connection.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "birth/nascimento/FrmNascSocioafetivo.h"
#include "birth/nascimento/PaisSocioafetivos.h"
#include "core/base/ChaveFonetica.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"
#include "tests/birth/ComBancoNascimento.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Being a QString, it turns a chain such as "literal" + CRLF + "literal" into QString
// concatenation, so the exact audit texts can be written inline.
const QString CRLF = QStringLiteral("\r\n");

// Tests load m_Pais with Carrega for a stored entry, click the page's buttons while m_Dialogo
// plays the person at the dialog, save with GravaAlteracao and compare the tables through Pais and
// Auditorias. The order matters: answers and dialog scripts must be in place before the click that
// uses them, because the click runs the whole exchange before it returns.
class PaisSocioafetivos : public TTesteNascimento {
protected:
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        // The handler takes the place of the modal display. A socio-affective dialog is counted,
        // noted and driven by m_Dialogo; a window of another type falls through to Modal.
        DefineExibeModal([this](QDialog& p_Janela) {
            if (auto* d = qobject_cast<TFrmNascSocioafetivo*>(&p_Janela)) {
                ++m_Dialogos;
                // Window title and group title are joined with a bar, so one comparison covers
                // both, as in "Paternidade Socioafetiva|DADOS DO PAI SOCIOAFETIVO".
                m_Titulos << d->windowTitle() + "|" + d->GrpBxDados->title();
                if (m_Dialogo)
                    m_Dialogo(*d);
                // The result is whatever the script's click left in the dialog. With no script set
                // nothing is clicked, and a QDialog starts out with Rejected.
                return d->result();
            }
            return Modal(p_Janela);
        });
        // Drops office data cached by an earlier test, so that a later load in this test reads
        // this test's database.
        TDadosCartorioMemoria::Libera();
        // The audit rows are compared with this user: 7 in UCIDUSER and "MARIA D'ÁVILA (maria)" in
        // the text. The apostrophe in the name makes the save prove that it quotes values in its
        // SQL.
        TUsuarioLogado::UCIdUser = 7;
        TUsuarioLogado::NomeCompleto = "MARIA D'ÁVILA";
        TUsuarioLogado::NomeLogin = "maria";
        TInfoConexao::NomeComputador = "BALCAO-2";
        m_Pagina = std::make_unique<QWidget>();
        // A plain pointer, not deleted by this fixture; TearDown releases only the page it was
        // built on, so m_Pais must not be used after that.
        m_Pais = new TPaisSocioafetivos(*m_Pagina);
    }
    void TearDown() override
    {
        // The page goes first, while the user data, the cache and the base fixture it worked with
        // still stand.
        m_Pagina.reset();
        TDadosCartorioMemoria::Libera();
        // The clock offset is shared by the whole process. Two tests shift it by a day, and
        // without this reset the tests after them would run on the wrong date.
        RelogioPrograma::DefineDiferencaMs(0);
        TUsuarioLogado::UCIdUser = 0;
        TUsuarioLogado::NomeCompleto.clear();
        TUsuarioLogado::NomeLogin.clear();
        TTesteNascimento::TearDown();
    }

    // A stored entry; with p_Pai / p_Mae its stored socio-affective rows.
    int Entrada(const QString& p_Pai = QString(), const QString& p_Mae = QString())
    {
        // The entry goes through the model's own save, while the parents are added by plain SQL,
        // so they are already stored before the page loads and no audit row comes from them.
        TNascimentoCTR o;
        EXPECT_TRUE(Preenche(o, "", "obs"));
        // -1 marks an entry not yet stored; the save puts the new key in the same field, where it
        // is read further down.
        o.CODNASCIMENTO = -1;
        // Each entry on a term and a D.N.V. of its own.
        o.ORDEMNASCIMENTO += ++m_Entradas;
        // The counter becomes the eleventh digit: the first entry gets 12345678901, the second
        // 12345678902. The length holds for up to nine entries in one test.
        o.REG_NASC_VIVO = QStringLiteral("1234567890%1").arg(m_Entradas);
        EXPECT_TRUE(Grava(o)) << (Gravador().mensagens.isEmpty() ? "" : Gravador().mensagens.last().texto.toStdString());
        // Empties the recorder, so a test counts only the messages of its own steps.
        Gravador().Limpa();
        const int chave = o.CODNASCIMENTO;
        // Ten keys are set apart per entry: entry 1 starts at 910, entry 2 at 920. As an entry
        // takes at most two rows here, the ranges cannot meet.
        int proximo = 900 + chave * 10;
        // An empty name adds no row and uses up no key, so a mother stored alone takes the first
        // key of the range. Apostrophes are doubled in the name and in its phonetic form because
        // both go straight into the SQL text.
        for (const auto& [sexo, nome] : {std::pair{QStringLiteral("M"), p_Pai}, std::pair{QStringLiteral("F"), p_Mae}})
            if (!nome.isEmpty())
                Sql(QStringLiteral("INSERT INTO NASC_SOCIOAFETIVO (CODNASCSOCIOAF, SEXO, NOME, ESTADOCIVIL, "
                                   "CODNASCIMENTO, PROFISSAO, NOME_FONETICO) VALUES (%1, '%2', '%3', '1', %4, 'pedreiro', '%5')")
                        .arg(proximo++)
                        .arg(sexo, QString(nome).replace("'", "''"))
                        .arg(chave)
                        .arg(ChaveFonetica(nome).replace("'", "''")));
        return chave;
    }

    // The alteration's save as the birth form runs it; p_Altera changes the entry first.
    bool GravaAlteracao(int p_Chave, const std::function<void(TNascimentoCTR&)>& p_Altera = {})
    {
        // Returns false as soon as a step fails. The page must already have been loaded for
        // p_Chave, since the parents and the removal flags are taken from m_Pais.
        auto entrada = TNascimentoCTR::CarregaObjeto(QString::number(p_Chave));
        std::unique_ptr<TNascimentoCTR> copia;
        // The copy is taken before p_Altera runs, so Atualizar receives the entry as stored beside
        // the entry as edited. Taken later, both would be equal and the change would not show.
        TModel::CopyObject(*entrada, copia);
        if (p_Altera)
            p_Altera(*entrada);
        // Starts from an empty script; the steps below add their statements to it and only the
        // last one sends it to the database.
        TModel::InicializaScript();
        // Must come before Atualizar, which writes the detail rows from the list that this call
        // fills with the parents present.
        m_Pais->ParaEntrada(*entrada);
        // The && chain keeps the order and stops at the first refusal, so the script reaches the
        // database only when the entry, the removals and the audit have all been prepared.
        const bool ok = TModel::Atualizar(*entrada, copia.get()) && m_Pais->GeraScriptExclusao(p_Chave) &&
                        m_Pais->GeraLogAuditoria(p_Chave) && TModel::GravaScriptNoBanco();
        // After a failure the script may still hold statements; clearing it keeps them out of the
        // next save.
        if (!ok)
            TModel::InicializaScript();
        // The list holds the very objects that the page owns, not copies, so it is emptied before
        // the entry goes out of scope at the return.
        entrada->EsvaziaPaisSocioafetivos();
        return ok;
    }

    // Each stored parent of the entry as "sex:name".
    QStringList Pais(int p_Chave) const
    {
        // A separate connection sees only what was committed, so a row found here proves that the
        // save completed its transaction.
        auto con = NovaConexao();
        // Descending order puts M before F, so a father comes first in the expected list, whatever
        // the order in which the rows were inserted.
        TComandoFirebird cmd(*con, QStringLiteral("SELECT SEXO, NOME FROM NASC_SOCIOAFETIVO WHERE CODNASCIMENTO = %1 "
                                                  "ORDER BY SEXO DESC")
                                       .arg(p_Chave));
        cmd.Abre();
        QStringList pais;
        while (cmd.Proximo())
            pais << cmd.Valor(0).toString() + ":" + cmd.Valor(1).toString();
        cmd.Fecha();
        return pais;
    }

    // Auditorias fills this by position, so the members must stay in the order of the SELECT's
    // columns; usuario and data come last, as UCIDUSER and DATAOPERACAO do there.
    struct TAuditoria {
        QString operacao, informacao, tabela, chave, formulario, apelido, computador, empresa;
        int usuario = 0;
        QDateTime data;
    };
    std::vector<TAuditoria> Auditorias() const
    {
        auto con = NovaConexao();
        // The filter on APELIDO_AUDITORIA leaves out audit rows written under another alias, so
        // the counts in the tests concern the parents only.
        TComandoFirebird cmd(*con, "SELECT OPERACAO, INFORMACAO, TABELA, CHAVE, FORMULARIO, APELIDO_AUDITORIA, "
                                   "COMPUTADOR, EMPRESADUXOR, UCIDUSER, DATAOPERACAO FROM UC_AUDITORIA "
                                   "WHERE APELIDO_AUDITORIA = 'SOCIOAFETIVO' ORDER BY ID_AUDITORIA");
        cmd.Abre();
        std::vector<TAuditoria> linhas;
        while (cmd.Proximo())
            linhas.push_back({cmd.Valor(0).toString(), cmd.Valor(1).toString(), cmd.Valor(2).toString(),
                              cmd.Valor(3).toString(), cmd.Valor(4).toString(), cmd.Valor(5).toString(),
                              cmd.Valor(6).toString(), cmd.Valor(7).toString(), cmd.Valor(8).toInt(),
                              cmd.Valor(9).toDateTime()});
        cmd.Fecha();
        return linhas;
    }

    // Static, so that a dialog script without captures can call it. It uses EXPECT_NE because
    // gtest's ASSERT macros work only in functions that return void; p_Nome in the failure text
    // tells which object name was not found.
    template <class T>
    static T* Campo(QWidget& p_Janela, const char* p_Nome)
    {
        T* w = p_Janela.findChild<T*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
    // The dialog's name typed and confirmed.
    void ConfirmaNome(const QString& p_Nome)
    {
        // Only stores the script; it runs at the next click that opens the dialog. The name is
        // captured by value because the caller's argument may be gone by then.
        m_Dialogo = [p_Nome](TFrmNascSocioafetivo& d) {
            Campo<QLineEdit>(d, "QZ_TextEdit_Nome")->setText(p_Nome);
            Campo<QPushButton>(d, "BtnConfirmar")->click();
        };
    }

    std::unique_ptr<QWidget> m_Pagina;
    TPaisSocioafetivos* m_Pais = nullptr;
    // Stays in force for later dialogs of the same test until another script replaces it.
    std::function<void(TFrmNascSocioafetivo&)> m_Dialogo;
    // Lets a test prove that a click opened the dialog exactly once.
    int m_Dialogos = 0;
    int m_Entradas = 0;
    QStringList m_Titulos;
};

TEST_F(PaisSocioafetivos, EntradaSemPaisMostraNomesVaziosEBotoesDeCadastro)
{
    // Both names are left out, so the entry has no parent rows and the load has to build empty
    // objects.
    const int chave = Entrada();
    m_Pais->Carrega(TCargaSocioafetivo::Alteracao, chave);
    EXPECT_TRUE(m_Pais->QZ_TextEdit_PaiSocioafetivo->text().isEmpty());
    EXPECT_TRUE(m_Pais->QZ_TextEdit_MaeSocioafetiva->text().isEmpty());
    EXPECT_EQ(m_Pais->BtnCadastrarPaiSocioafetivo->text(), " Cadastrar Pai Socioafetivo");
    EXPECT_EQ(m_Pais->BtnCadastrarMaeSocioafetiva->text(), " Cadastrar Mãe Socioafetiva");
    // The page is never shown, so isVisible would be false for all its buttons; isHidden tells
    // whether this button itself was hidden.
    EXPECT_TRUE(m_Pais->BtnExcluirPaiSocioafetivo->isHidden());
    EXPECT_TRUE(m_Pais->BtnExcluirMaeSocioafetiva->isHidden());
    EXPECT_TRUE(m_Pais->BtnCadastrarPaiSocioafetivo->isEnabled());
    // -1 stands for a parent without a row; the copy kept for comparison starts the same way.
    EXPECT_EQ(m_Pais->gvo_PaiSocioAfetivo->CODNASCSOCIOAF, -1);
    EXPECT_EQ(m_Pais->gvo_CopiaMaeSocioAfet->CODNASCSOCIOAF, -1);
    // The sex is set even on an empty object, since it is what tells the father's row from the
    // mother's once a name is entered.
    EXPECT_EQ(m_Pais->gvo_PaiSocioAfetivo->SEXO, "M");
    EXPECT_EQ(m_Pais->gvo_MaeSocioAfetivo->SEXO, "F");
    // Nothing present: the save writes no row and no audit.
    ASSERT_TRUE(GravaAlteracao(chave));
    EXPECT_TRUE(Pais(chave).isEmpty());
    EXPECT_TRUE(Auditorias().empty());
}

TEST_F(PaisSocioafetivos, PaiIncluidoNaAlteracaoTomaChaveNovaEEAuditadoComoInclusao)
{
    const int chave = Entrada();
    m_Pais->Carrega(TCargaSocioafetivo::Alteracao, chave);
    // The script has to be set before the click, because the dialog opens and closes inside it.
    ConfirmaNome("PAULO D'ÁVILA");
    m_Pais->BtnCadastrarPaiSocioafetivo->click();
    EXPECT_EQ(m_Dialogos, 1);
    EXPECT_EQ(m_Titulos.value(0), "Paternidade Socioafetiva|DADOS DO PAI SOCIOAFETIVO");
    EXPECT_EQ(m_Pais->QZ_TextEdit_PaiSocioafetivo->text(), "PAULO D'ÁVILA");
    EXPECT_EQ(m_Pais->BtnCadastrarPaiSocioafetivo->text(), " Alterar Pai Socioafetivo");
    EXPECT_FALSE(m_Pais->BtnExcluirPaiSocioafetivo->isHidden());
    EXPECT_TRUE(m_Pais->BtnExcluirPaiSocioafetivo->isEnabled());
    // Confirming the dialog fills only the object in memory. The row's key is drawn later, when
    // ParaEntrada puts the parent in the entry's list.
    EXPECT_EQ(m_Pais->gvo_PaiSocioAfetivo->CODNASCSOCIOAF, -1);

    // The program's clock a day ahead of the machine's.
    RelogioPrograma::DefineDiferencaMs(24LL * 3600 * 1000);
    ASSERT_TRUE(GravaAlteracao(chave)) << (Gravador().mensagens.isEmpty() ? "" : Gravador().mensagens.last().texto.toStdString());
    EXPECT_GT(m_Pais->gvo_PaiSocioAfetivo->CODNASCSOCIOAF, 0);
    EXPECT_EQ(m_Pais->gvo_PaiSocioAfetivo->CODNASCIMENTO, chave);
    EXPECT_EQ(Pais(chave), QStringList({"M:PAULO D'ÁVILA"}));
    // The object must hold the same key as its row; otherwise a later edit of the same object
    // would address another row.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT CODNASCSOCIOAF FROM NASC_SOCIOAFETIVO WHERE CODNASCIMENTO = %1").arg(chave))
                  .toInt(),
              m_Pais->gvo_PaiSocioAfetivo->CODNASCSOCIOAF);
    const auto a = Auditorias();
    ASSERT_EQ(a.size(), 1u) << a[0].informacao.toStdString();
    EXPECT_EQ(a[0].operacao, "INCLUSÃO");
    // Only the head and the tail of the text are compared, which leaves the lines between them
    // free.
    EXPECT_TRUE(a[0].informacao.startsWith("PAI SOCIOAFETIVO: PAULO D'ÁVILA" + CRLF + "============" + CRLF))
        << a[0].informacao.toStdString();
    EXPECT_TRUE(a[0].informacao.endsWith(" PELO USUÁRIO LOGADO = MARIA D'ÁVILA (maria)")) << a[0].informacao.toStdString();
    EXPECT_EQ(a[0].tabela, "NASCIMENTO");
    EXPECT_EQ(a[0].chave, QStringLiteral("CODNASCIMENTO = %1").arg(chave));
    EXPECT_EQ(a[0].formulario, "FrmRegistroNascimento");
    EXPECT_EQ(a[0].usuario, 7);
    // The date follows the program's clock: with the machine on 10 May the row must say 11 May.
    // Without the shift, a row dated by the machine's clock would pass as well.
    EXPECT_EQ(a[0].data.date(), QDate::currentDate().addDays(1));
}

TEST_F(PaisSocioafetivos, RemocaoDoPaiApagaSuaLinhaEAuditaUmaExclusaoSemTocarAMae)
{
    const int chave = Entrada("PAULO D'ÁVILA", "MARTA D'ÁVILA");
    // A father on another entry, there to catch a DELETE that goes by sex and not by the entry's
    // key.
    const int outra = Entrada("JOSÉ LIMA");
    m_Pais->Carrega(TCargaSocioafetivo::Alteracao, chave);
    EXPECT_EQ(m_Pais->QZ_TextEdit_PaiSocioafetivo->text(), "PAULO D'ÁVILA");
    EXPECT_EQ(m_Pais->QZ_TextEdit_MaeSocioafetiva->text(), "MARTA D'ÁVILA");
    EXPECT_EQ(m_Pais->BtnCadastrarMaeSocioafetiva->text(), " Alterar Mãe Socioafetiva");
    EXPECT_FALSE(m_Pais->BtnExcluirMaeSocioafetiva->isHidden());

    // Não keeps everything.
    Gravador().Responde(RESP_NAO);
    // The answer is queued before the click because the question is asked within it. After a Não,
    // the name and the removal flag must be as before.
    m_Pais->BtnExcluirPaiSocioafetivo->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Excluir Pai Socioafetivo.\r\nConfirma?");
    EXPECT_EQ(m_Pais->QZ_TextEdit_PaiSocioafetivo->text(), "PAULO D'ÁVILA");
    EXPECT_FALSE(m_Pais->gv_ExcluiuPaiSocioAfet);

    Gravador().Responde(RESP_SIM);
    m_Pais->BtnExcluirPaiSocioafetivo->click();
    EXPECT_TRUE(m_Pais->QZ_TextEdit_PaiSocioafetivo->text().isEmpty());
    // An empty NOME is what makes the object count as absent, so ParaEntrada leaves it out; the
    // flag is what later asks for the DELETE.
    EXPECT_TRUE(m_Pais->gvo_PaiSocioAfetivo->NOME.isEmpty());
    EXPECT_TRUE(m_Pais->gv_ExcluiuPaiSocioAfet);
    // Each parent has a flag of its own, so removing the father must not mark the mother.
    EXPECT_FALSE(m_Pais->gv_ExcluiuMaeSocioAfet);
    // A removed parent is not entered again in this edit.
    EXPECT_FALSE(m_Pais->BtnCadastrarPaiSocioafetivo->isEnabled());
    EXPECT_TRUE(m_Pais->BtnExcluirPaiSocioafetivo->isHidden());
    EXPECT_EQ(m_Pais->BtnCadastrarPaiSocioafetivo->text(), " Cadastrar Pai Socioafetivo");

    // This time the clock is a day behind, which shows that the audit date of a removal follows
    // the program's clock too.
    RelogioPrograma::DefineDiferencaMs(-24LL * 3600 * 1000);
    ASSERT_TRUE(GravaAlteracao(chave));
    EXPECT_EQ(Pais(chave), QStringList({"F:MARTA D'ÁVILA"}));
    EXPECT_EQ(Pais(outra), QStringList({"M:JOSÉ LIMA"}));
    // Only the mother's row is left, so the query needs no filter on sex. Her profession is still
    // the one Entrada stored, so the save did not blank it.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT PROFISSAO FROM NASC_SOCIOAFETIVO WHERE CODNASCIMENTO = %1").arg(chave))
                  .toString(),
              "pedreiro");
    const auto a = Auditorias();
    // The single row is the father's removal; the mother was loaded but not changed and gives
    // none.
    ASSERT_EQ(a.size(), 1u) << a[0].informacao.toStdString();
    EXPECT_EQ(a[0].operacao, "EXCLUSÃO");
    // The name appears although NOME was emptied at the removal, so the audit text cannot be taken
    // from the current object.
    EXPECT_EQ(a[0].informacao,
              "EXCLUSÃO DE PAI SOCIOAFETIVO: PAULO D'ÁVILA" + CRLF + "PELO USUÁRIO LOGADO = MARIA D'ÁVILA (maria)");
    EXPECT_EQ(a[0].tabela, "NASCIMENTO");
    EXPECT_EQ(a[0].chave, QStringLiteral("CODNASCIMENTO = %1").arg(chave));
    EXPECT_EQ(a[0].formulario, "FrmRegistroNascimento");
    EXPECT_EQ(a[0].computador, "BALCAO-2");
    EXPECT_EQ(a[0].empresa, "01");
    EXPECT_EQ(a[0].usuario, 7);
    EXPECT_EQ(a[0].data.date(), QDate::currentDate().addDays(-1));

    // The next load offers the father again.
    m_Pais->Carrega(TCargaSocioafetivo::Alteracao, chave);
    EXPECT_TRUE(m_Pais->BtnCadastrarPaiSocioafetivo->isEnabled());
    // Loading again resets the flag. Were it kept, the next save would ask for the removal again.
    EXPECT_FALSE(m_Pais->gv_ExcluiuPaiSocioAfet);
}

TEST_F(PaisSocioafetivos, RemocaoDosDoisEscreveUmaLinhaComDuasLinhasAntesDoUsuario)
{
    const int chave = Entrada("PAULO D'ÁVILA", "MARTA D'ÁVILA");
    m_Pais->Carrega(TCargaSocioafetivo::Alteracao, chave);
    // Two answers are queued, one for each question, and are used up in the order of the clicks.
    Gravador().Responde(RESP_SIM);
    Gravador().Responde(RESP_SIM);
    // The mother is removed first on purpose: the audit text below still names the father first,
    // so its order is fixed and does not follow the clicks.
    m_Pais->BtnExcluirMaeSocioafetiva->click();
    m_Pais->BtnExcluirPaiSocioafetivo->click();
    EXPECT_EQ(Gravador().mensagens.value(0).texto, "Excluir Mãe Socioafetiva.\r\nConfirma?");
    ASSERT_TRUE(GravaAlteracao(chave));
    EXPECT_TRUE(Pais(chave).isEmpty());
    const auto a = Auditorias();
    // Both removals share one audit row, with a line for each parent and a single line for the
    // user.
    ASSERT_EQ(a.size(), 1u) << a[0].informacao.toStdString();
    EXPECT_EQ(a[0].informacao, "EXCLUSÃO DE PAI SOCIOAFETIVO: PAULO D'ÁVILA" + CRLF +
                                   "EXCLUSÃO DE MÃE SOCIOAFETIVA: MARTA D'ÁVILA" + CRLF +
                                   "PELO USUÁRIO LOGADO = MARIA D'ÁVILA (maria)");
}

TEST_F(PaisSocioafetivos, AlteracaoDeUmPaiAuditaSoAsDiferencasEOutroSemMudancaNada)
{
    const int chave = Entrada("PAULO D'ÁVILA", "MARTA D'ÁVILA");
    m_Pais->Carrega(TCargaSocioafetivo::Alteracao, chave);
    // Changes one field and confirms. The other fields go from object to screen and back, and any
    // value altered on the way would show up as a difference in the audit.
    m_Dialogo = [](TFrmNascSocioafetivo& d) {
        Campo<QLineEdit>(d, "QZ_TextEdit_Profissao")->setText("professora");
        Campo<QPushButton>(d, "BtnConfirmar")->click();
    };
    m_Pais->BtnCadastrarMaeSocioafetiva->click();
    EXPECT_EQ(m_Titulos.value(0).toStdString(), "Maternidade Socioafetiva|DADOS DA MÃE SOCIOAFETIVA");
    // The dialog showed the stored parent.
    EXPECT_EQ(m_Pais->gvo_MaeSocioAfetivo->PROFISSAO, "professora");
    ASSERT_TRUE(GravaAlteracao(chave));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT PROFISSAO FROM NASC_SOCIOAFETIVO WHERE SEXO = 'F' AND "
                                     "CODNASCIMENTO = %1")
                          .arg(chave))
                  .toString(),
              "professora");
    const auto a = Auditorias();
    ASSERT_EQ(a.size(), 1u) << a[0].informacao.toStdString();
    EXPECT_EQ(a[0].operacao, "ALTERAÇÃO");
    // The whole text is compared, so a second "Campo:" line would fail the test. Unlike an
    // inclusion or a removal, a change ends without the user's line, and its heading has no space
    // after the colon.
    EXPECT_EQ(a[0].informacao, "MÃE SOCIOAFETIVA:MARTA D'ÁVILA" + CRLF + "============" + CRLF +
                                   "Campo: PROFISSAO alterado de: pedreiro para: professora" + CRLF);
}

TEST_F(PaisSocioafetivos, AuditoriaRecusadaNaoGravaNemOPaiNemAEntrada)
{
    // Only a mother is stored, so the save below carries three changes at once: a new father, the
    // mother's removal and another NOMEPAI in the entry.
    const int chave = Entrada("", "MARTA D'ÁVILA");
    Sql("CREATE EXCEPTION E_AUDITORIA_RECUSADA 'Auditoria recusada'");
    // The trigger makes the database itself refuse the audit row, so the failure comes while the
    // script is running and not during the earlier checks.
    Sql("CREATE TRIGGER TG_RECUSA_AUDITORIA FOR UC_AUDITORIA BEFORE INSERT AS BEGIN "
        "EXCEPTION E_AUDITORIA_RECUSADA; END");
    m_Pais->Carrega(TCargaSocioafetivo::Alteracao, chave);
    ConfirmaNome("PAULO D'ÁVILA");
    m_Pais->BtnCadastrarPaiSocioafetivo->click();
    Gravador().Responde(RESP_SIM);
    m_Pais->BtnExcluirMaeSocioafetiva->click();
    // Drops the removal's question, so that a message found after the save must come from the
    // save.
    Gravador().Limpa();
    EXPECT_FALSE(GravaAlteracao(chave, [](TNascimentoCTR& e) { e.NOMEPAI = "OUTRO PAI"; }));
    EXPECT_FALSE(Gravador().mensagens.isEmpty());
    // The mother is back and the father was never stored: the failed audit row undid the DELETE
    // and the INSERT that travelled in the same script.
    EXPECT_EQ(Pais(chave), QStringList({"F:MARTA D'ÁVILA"}));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT NOMEPAI FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(chave)).toString(),
              "JOSÉ D'ÁVILA");
    // Counts the whole table without the alias filter, so an audit row of the entry itself would
    // be noticed too.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt(), 0);
}

TEST_F(PaisSocioafetivos, CNHErradaDoPaiRecusaASalvaDaEntrada)
{
    const int chave = Entrada();
    m_Pais->Carrega(TCargaSocioafetivo::Alteracao, chave);
    // Written straight into the object, past the dialog and its own CNH check, so that the check
    // made by the save has to catch the number.
    m_Pais->gvo_PaiSocioAfetivo->NOME = "PAULO";
    m_Pais->gvo_PaiSocioAfetivo->CNH = "02650306462";
    Gravador().Limpa();
    EXPECT_FALSE(GravaAlteracao(chave, [](TNascimentoCTR& e) { e.NOMEPAI = "OUTRO PAI"; }));
    // The size is tested first because last() must not be called on an empty list.
    EXPECT_TRUE(Gravador().mensagens.size() >= 1 && Gravador().mensagens.last().texto == "Nº de CNH incorreto.");
    EXPECT_TRUE(Pais(chave).isEmpty());
    // The entry's own change is held back as well: a bad detail refuses the whole save, not just
    // its row.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT NOMEPAI FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(chave)).toString(),
              "JOSÉ D'ÁVILA");
}

TEST_F(PaisSocioafetivos, UsuarioInternoGravaSemAuditoria)
{
    const int chave = Entrada("PAULO D'ÁVILA");
    // Replaces the 7 from SetUp. With this id an inclusion and a removal in the same save are
    // expected to leave the audit table empty.
    TUsuarioLogado::UCIdUser = 999999998;
    m_Pais->Carrega(TCargaSocioafetivo::Alteracao, chave);
    ConfirmaNome("MARTA");
    m_Pais->BtnCadastrarMaeSocioafetiva->click();
    Gravador().Responde(RESP_SIM);
    m_Pais->BtnExcluirPaiSocioafetivo->click();
    ASSERT_TRUE(GravaAlteracao(chave));
    EXPECT_EQ(Pais(chave), QStringList({"F:MARTA"}));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt(), 0);
}

TEST_F(PaisSocioafetivos, InclusaoPreparaObjetosNovosEModeloOsMantem)
{
    // There is no stored entry to read, so the load makes fresh objects with defaults, such as
    // marital status "0".
    m_Pais->Carrega(TCargaSocioafetivo::Inclusao, -1);
    EXPECT_EQ(m_Pais->gvo_PaiSocioAfetivo->CODNASCSOCIOAF, -1);
    EXPECT_EQ(m_Pais->gvo_MaeSocioAfetivo->ESTADOCIVIL, "0");
    EXPECT_EQ(m_Pais->gvo_MaeSocioAfetivo->SEXO, "F");
    EXPECT_TRUE(m_Pais->QZ_TextEdit_PaiSocioafetivo->text().isEmpty());
    // The address is kept to prove identity: Mantem must leave the same objects in place, which
    // equal values alone would not show.
    TNasc_SocioAfetivoCTR* antes = m_Pais->gvo_PaiSocioAfetivo.get();
    m_Pais->gvo_PaiSocioAfetivo->PROFISSAO = "pedreiro";
    // The profession just typed must survive, so the 5 passed here must not lead to a load from
    // the database.
    m_Pais->Carrega(TCargaSocioafetivo::Mantem, 5);
    EXPECT_EQ(m_Pais->gvo_PaiSocioAfetivo.get(), antes);
    EXPECT_EQ(m_Pais->gvo_PaiSocioAfetivo->PROFISSAO, "pedreiro");
    EXPECT_EQ(m_Pais->gvo_PaiSocioAfetivo->SEXO, "M");
    // Only present parents enter the entry's list.
    TNascimentoCTR e;
    e.CODNASCIMENTO = -1;
    m_Pais->gvo_MaeSocioAfetivo->NOME = "MARTA";
    m_Pais->ParaEntrada(e);
    // The father has a profession but no NOME and is left out; the name alone decides whether a
    // parent is present.
    EXPECT_EQ(e.PaisSocioafetivos(), std::vector<TNasc_SocioAfetivoCTR*>({m_Pais->gvo_MaeSocioAfetivo.get()}));
    // The detail copies the entry's key as it stands, here still -1, while its own key has already
    // been drawn.
    EXPECT_EQ(m_Pais->gvo_MaeSocioAfetivo->CODNASCIMENTO, -1);
    EXPECT_GT(m_Pais->gvo_MaeSocioAfetivo->CODNASCSOCIOAF, 0);
    // Same duty as in GravaAlteracao: the objects belong to the page, so the list is emptied
    // before the entry is destroyed.
    e.EsvaziaPaisSocioafetivos();
}

// The dialog: each check stops at its message with the object untouched;
// a confirm with an empty CNH empties both its dates; a cancel changes nothing.
TEST_F(PaisSocioafetivos, DialogoConfereATelaEConfirmaOuCancela)
{
    // One object serves all the cases. As a refused confirm must not write to it, each case starts
    // from the same values and breaks a single field.
    TNasc_SocioAfetivoCTR o;
    o.NOME = "PAULO";
    o.ESTADOCIVIL = "8";  // not listed: the first item
    o.CNH = "02650306461";
    o.CNH_EXPEDICAO = Data(2020, 1, 2);
    o.CNH_VALIDADE = Data(2030, 1, 2);
    o.CODCIDADE = 501;
    o.CODNATURALIDADE = 502;
    o.RG_EXPEDICAO = Data(2001, 2, 3);
    // A null mensagem means that the text is not compared; exactly one message is still required.
    struct TCaso {
        const char* descricao;
        std::function<void(TFrmNascSocioafetivo&)> preenche;
        const char* mensagem;
    };
    // The city of residence from the office-data cache; the naturalness,
    // added after the cache was loaded, by the panel's own look-up.
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'SANTA BÁRBARA D''OESTE', 'SP', '3545803')");
    // Loads the cache now, with city 501 in it. The insert of 502 has to stay below this call, or
    // both cities would come from the cache and the second look-up would go untested.
    TDadosCartorioMemoria::GetInstance();
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (502, 'CAMPINAS', 'SP', '3509502')");
    const TCaso casos[] = {
        {"nome vazio", [](TFrmNascSocioafetivo& d) { d.QZ_TextEdit_Nome->setText("   "); }, "Informe o Nome"},
        {"RG sem órgão",
         [](TFrmNascSocioafetivo& d) { d.PnlValidadorRG->TextEditRG()->setText("12345"); },
         "RG/Cart. Prof. inválido ou imcompleto."},
        {"CPF errado", [](TFrmNascSocioafetivo& d) { d.QZ_ValidadorDoc_CPF->DefineTexto("11144477736"); }, nullptr},
        {"CNH errada", [](TFrmNascSocioafetivo& d) { d.QZ_ValidadorDoc_CNH->DefineTexto("02650306462"); },
         "Nº de CNH incorreto."},
        {"telefone curto", [](TFrmNascSocioafetivo& d) { d.QZ_ValidadorDoc_Telefone->DefineTexto("1234"); },
         "Número do celular incompleto."},
        {"CEP curto", [](TFrmNascSocioafetivo& d) { d.QZ_ValidadorDoc_CEP->DefineTexto("7900"); },
         "Número do CEP incompleto."},
    };
    for (const TCaso& c : casos) {
        TFrmNascSocioafetivo d;
        d.gvo_SocioAfetivo = &o;
        d.Controler_Para_Tela();
        EXPECT_EQ(d.QZ_ComboSelecao_EstadoCivil->currentIndex(), 0) << c.descricao;
        c.preenche(d);
        // A good change beside the bad field: if a confirm wrote fields before finishing its
        // checks, "mudou" would turn up in the object.
        d.QZ_TextEdit_Profissao->setText("mudou");
        Gravador().Limpa();
        // The dialog is not run through the page here; the click works on it directly and the
        // outcome is read from result().
        d.BtnConfirmar->click();
        EXPECT_NE(d.result(), int(QDialog::Accepted)) << c.descricao;
        ASSERT_EQ(Gravador().mensagens.size(), 1) << c.descricao;
        if (c.mensagem) {
            EXPECT_EQ(Gravador().mensagens[0].texto, QString::fromUtf8(c.mensagem)) << c.descricao;
        }
        EXPECT_EQ(o.PROFISSAO, "") << c.descricao;
        EXPECT_EQ(o.NOME, "PAULO") << c.descricao;
    }

    // Confirmed with the CNH emptied: both dates go; the RG issue date has no field and stays.
    {
        TFrmNascSocioafetivo d;
        d.gvo_SocioAfetivo = &o;
        d.Controler_Para_Tela();
        EXPECT_EQ(d.PnlPesquisaCidade->PesquisaComboEdit->text(), "501");
        EXPECT_EQ(d.PnlPesquisaCidade->PesquisaStaticText->text().toStdString(), "SANTA BÁRBARA D'OESTE - SP");
        EXPECT_EQ(d.PnlPesquisaNaturalidade->PesquisaComboEdit->text(), "502");
        EXPECT_EQ(d.PnlPesquisaNaturalidade->PesquisaStaticText->text().toStdString(), "CAMPINAS - SP");
        // The object still has its CNH dates of 2020 and 2030, so finding them empty afterwards is
        // the work of the confirm.
        d.QZ_ValidadorDoc_CNH->DefineTexto("");
        // A number with right check digits. The nine digits 111444777 give a weighted sum of 162,
        // remainder 8 by 11, so 11 - 8 = 3; with the 3 added the sum is 204, remainder 6, so 5.
        // The case above ends in 36 and fails.
        d.QZ_ValidadorDoc_CPF->DefineTexto("11144477735");
        d.QZ_ValidadorDoc_Telefone->DefineTexto("999990000");
        d.QZ_TextEdit_Profissao->setText("pedreiro");
        d.QZ_MaskEdit_Idade->setText("41");
        Gravador().Limpa();
        d.BtnConfirmar->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Gravador().mensagens.value(0).texto.toStdString();
        EXPECT_TRUE(d.QZ_DateEdit_CNH_Expedicao->Data().Vazia());
        EXPECT_TRUE(o.CNH.isEmpty());
        EXPECT_TRUE(o.CNH_EXPEDICAO.Vazia());
        EXPECT_TRUE(o.CNH_VALIDADE.Vazia());
        EXPECT_EQ(o.CPF, "11144477735");
        EXPECT_EQ(o.TELEFONE, "999990000");
        EXPECT_EQ(o.PROFISSAO, "pedreiro");
        EXPECT_EQ(o.IDADE, 41);
        // The unlisted "8" was shown as the first item, and the confirm stores that item's code in
        // its place.
        EXPECT_EQ(o.ESTADOCIVIL, "0");
        EXPECT_EQ(o.CODCIDADE, 501);
        EXPECT_EQ(o.CODNATURALIDADE, 502);
        EXPECT_EQ(o.RG_EXPEDICAO.Data(), QDate(2001, 2, 3));
    }

    // Cancelled from the page: object and name field as they were.
    m_Pais->Carrega(TCargaSocioafetivo::Inclusao, -1);
    m_Pais->gvo_PaiSocioAfetivo->NOME = "PAULO";
    // The object was filled directly, so the page's field is set by hand too; otherwise an
    // unchanged field could not be told from an empty one.
    m_Pais->QZ_TextEdit_PaiSocioafetivo->setText("PAULO");
    m_Dialogo = [](TFrmNascSocioafetivo& d) {
        d.QZ_TextEdit_Nome->setText("OUTRO");
        d.QZ_TextEdit_Profissao->setText("mudou");
        d.BtnCancelar->click();
    };
    m_Pais->BtnCadastrarPaiSocioafetivo->click();
    // The dialogs built directly above did not pass through the modal handler, so only the page's
    // click is counted.
    EXPECT_EQ(m_Dialogos, 1);
    EXPECT_EQ(m_Pais->gvo_PaiSocioAfetivo->NOME, "PAULO");
    EXPECT_TRUE(m_Pais->gvo_PaiSocioAfetivo->PROFISSAO.isEmpty());
    EXPECT_EQ(m_Pais->QZ_TextEdit_PaiSocioafetivo->text(), "PAULO");
}

}  // namespace
