// The self-update end to end, in a program folder whose path holds blanks:
// the window takes the registered version's archive, checks its digest,
// unpacks it into TEMP and starts the script, which waits for the running
// program (a stand-in child), keeps it as ".OLD" and starts the new one.
#include "core/system/PastaPrograma.h"
#include "registers/atualizacao/FrmAtualizaModulo.h"
#include "registers/atualizacao/ScriptAtualizacao.h"
#include "tests/registers/ComBancoRegistros.h"
#include "tests/registers/modulos/VersoesTeste.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace VersoesTeste;

// Runs until the file FIM appears beside it.
const QByteArray PROGRAMA_ANTIGO = "#!/bin/sh\nwhile [ ! -e \"$(dirname \"$0\")/FIM\" ]; do sleep 0.05; done\n";
// Leaves its mark in the folder it was started in.
const QByteArray PROGRAMA_NOVO = "#!/bin/sh\necho iniciado > MARCA\n";

// Drives the update window against a temporary program folder and judges it by the files left
// there. A shell child plays the running program, and its process id is handed to the window. On a
// good archive the click leaves a script waiting for that child; the test ends the child by
// writing FIM and polls until the script has finished. Other tests give archives that must be
// refused, block the TEMP folder, or call the script generator directly with an awkward name and a
// missing new file.
void GravaArquivo(const QString& p, const QByteArray& b, bool p_Executavel = false)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
    f.write(b);
    f.close();
    if (p_Executavel)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
}

// Waits (polling) until the condition holds; false after p_Ms.
template <class F>
bool Espera(F p_Condicao, int p_Ms = 15000)
{
    // The condition is tested before the clock, so it is evaluated at least once even with a limit
    // of zero. The loop sleeps without handling Qt events, so it suits conditions that other
    // processes bring about, such as files appearing.
    QElapsedTimer t;
    t.start();
    while (!p_Condicao()) {
        if (t.elapsed() > p_Ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QStringList Scripts(const QString& p_Pasta)
{
    return QDir(p_Pasta).entryList({"ATUALIZA_*"}, QDir::Files | QDir::Hidden);
}

class AtualizacaoTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        // The closing slash is needed, because file names are appended to this string directly.
        programa = m_Raiz.path() + "/pasta do programa/";
        QDir().mkpath(programa);
        DefinePastaPrograma(programa);
        Sql("UPDATE UC_MODULOS SET NOMEMODULO = 'Cartório' WHERE NOMEEXECUTAVEL = 'CARTORIO'");
    }
    void TearDown() override
    {
        m_Form.reset();
        // A test that stopped at a failed assertion may leave the child looping. Writing FIM lets
        // it end by itself before the folder is removed.
        if (m_Antigo.state() != QProcess::NotRunning) {
            GravaArquivo(programa + "FIM", "");
            m_Antigo.waitForFinished(5000);
        }
        // The temporary folder disappears with the fixture, so the global setting goes back to the
        // base fixture's folder first.
        DefinePastaPrograma(Pasta());
        TTesteRegistros::TearDown();
    }
    // An empty program folder and no version registered.
    void Recomeca()
    {
        // Also clears FIM and MARCA from the case before. A leftover FIM would end the next child
        // at once, and a leftover MARCA would look like a started program.
        QDir(programa).removeRecursively();
        QDir().mkpath(programa);
        Sql("DELETE FROM UC_VERSAO");
    }
    // The running program: the old file, started as a child.
    void IniciaProgramaAntigo(const QString& p_Nome)
    {
        GravaArquivo(programa + p_Nome, PROGRAMA_ANTIGO, true);
        m_Antigo.setWorkingDirectory(programa);
        // The shell gets the full path as its script, so $0 holds the folder and the loop looks
        // for FIM there. Arguments go as a list, so blanks and quotes in the name need no
        // escaping.
        m_Antigo.start("/bin/sh", {programa + p_Nome});
        ASSERT_TRUE(m_Antigo.waitForStarted());
    }
    TFrmAtualizaModulo& Abre(const QString& p_Programa, const QString& p_NovaVersao)
    {
        m_Form = std::make_unique<TFrmAtualizaModulo>();
        // The labels are filled before the window is shown, because showing it already has
        // effects: the timer runs afterwards, or the window closes when TEMP cannot be used.
        m_Form->PnlModulo->setText(p_Programa);
        m_Form->PnlVersaoAtual->setText("1.0");
        m_Form->PnlNovaVersao->setText(p_NovaVersao);
        // The child must have been started by now for a real id; without a running child QProcess
        // gives 0, as in the tests that refuse the archive.
        m_Form->gv_ProcessoPrograma = m_Antigo.processId();
        m_Form->show();
        QApplication::processEvents();
        return *m_Form;
    }

    QTemporaryDir m_Raiz;
    QString programa;
    QProcess m_Antigo;
    std::unique_ptr<TFrmAtualizaModulo> m_Form;
};

TEST_F(AtualizacaoTest, TheScriptWaitsForTheProgramThenSwapsInTheNewOneAndStartsIt)
{
    // The second case separates the two names: the entry CARTORIO must end up as the file
    // cartorio, under the name of the program that was running.
    const struct {
        const char* caso;
        QString programa;  // the running program's own name
        QString entrada;   // the archive's entry
    } casos[] = {
        {"upper-case name", "CARTORIO", "CARTORIO"},
        {"lower-case program, upper-case entry", "cartorio", "CARTORIO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Recomeca();
        auto con = NovaConexao();
        // An older row and the one the version check found.
        RegistraVersao(*con, 1, 1, "1.5", Arquivo({{c.entrada, "#!/bin/sh\necho velho > MARCA\n", S_IFREG | 0755}}));
        // The two archives write different marks, "velho" and "iniciado", so the mark found later
        // tells which row was installed.
        RegistraVersao(*con, 2, 1, "2.0", Arquivo({{c.entrada, PROGRAMA_NOVO, S_IFREG | 0755}}));
        // A leftover under the backup name must not block the new backup. It has to be gone after
        // the click and replaced by the old program at the end.
        GravaArquivo(programa + NomeProgramaAntigo(c.programa), "sobra de uma atualização anterior");
        IniciaProgramaAntigo(c.programa);

        Gravador().Limpa();
        TFrmAtualizaModulo& f = Abre(c.programa, "2.0");
        EXPECT_EQ(f.windowTitle(), "DUXOR Update");
        // The version check fills these by name.
        for (const char* nome : {"PnlModulo", "PnlVersaoAtual", "PnlNovaVersao"})
            EXPECT_NE(f.findChild<QLabel*>(nome), nullptr) << nome;
        EXPECT_TRUE(f.TimerAtualiza->isActive());
        EXPECT_EQ(f.TimerAtualiza->interval(), 15000);
        f.BtBtnIniciarAtualizacao->click();
        // The click takes over from the 15-second timer, which may not stay active behind it.
        EXPECT_FALSE(f.TimerAtualiza->isActive());
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, "Transferência completa. O sistema será reinicializado.");
        EXPECT_EQ(Gravador().mensagens[0].intervaloMs, 3000);
        EXPECT_FALSE(f.isVisible());

        // The script waits while the program runs; the leftover copy is gone.
        const QStringList scripts = Scripts(programa);
        ASSERT_EQ(scripts.size(), 1);
        EXPECT_FALSE(QFile::exists(programa + NomeProgramaAntigo(c.programa)));
        EXPECT_FALSE(QFile::exists(programa + "TEMP/CARTORIO.ZIP"));
        // Gives a script that does not wait enough time to show itself. FIM does not exist yet, so
        // the child is still running and the program file must be unchanged.
        QThread::msleep(400);
        EXPECT_EQ(Le(programa + c.programa), PROGRAMA_ANTIGO);
        EXPECT_FALSE(QFile::exists(programa + "MARCA"));

        GravaArquivo(programa + "FIM", "");
        // Besides waiting, this collects the ended child. Until its parent does so, a finished
        // process keeps its id on Unix and could still look alive to the script.
        ASSERT_TRUE(m_Antigo.waitForFinished(5000));
        // Both signs are needed: the mark shows that the new program ran, the missing script that
        // the update removed its own file.
        EXPECT_TRUE(Espera([&] { return QFile::exists(programa + "MARCA") && Scripts(programa).isEmpty(); }));
        EXPECT_EQ(Le(programa + "MARCA"), "iniciado\n");
        EXPECT_EQ(Le(programa + c.programa), PROGRAMA_NOVO);
        EXPECT_TRUE(QFileInfo(programa + c.programa).isExecutable());
        EXPECT_EQ(Le(programa + NomeProgramaAntigo(c.programa)), PROGRAMA_ANTIGO);
        EXPECT_TRUE(QDir(programa + "TEMP").isEmpty());
    }
}

// Each case registers version 2.0 and offers a bad archive, a bad digest or a wrong version. The
// running program and its older backup must keep their contents, which shows that the backup is
// not deleted before the archive has been accepted.
TEST_F(AtualizacaoTest, ARefusedArchiveChangesNoFileAndWritesNoScript)
{
    const QByteArray bom = Arquivo({{"CARTORIO", PROGRAMA_NOVO, S_IFREG | 0755}});
    const QString falha = "Falha na descompactação do arquivo";
    const struct {
        const char* caso;
        QByteArray arquivo;
        QVariant sha256;
        QString versao;
        // The two texts are expected in different recorder lists, one for messages and one for
        // boxes. When both are empty, as for version 3.0 which has no row, the window must stay
        // silent.
        QString mensagem{}, caixa{};
        // Names the file that stays in TEMP. It is set only for the archive that unpacks well but
        // lacks the program; the archive with the climbing entry leaves nothing, although its
        // first entry is an ordinary one.
        QString desempacotado{};
    } casos[] = {
        {"digest differs", bom, QString(64, '0'), "2.0",
         "O arquivo desta versão não confere com o resumo SHA-256 registrado.\r\nNenhum arquivo foi gravado.", {}},
        {"no digest", bom, QVariant(), "2.0",
         "O arquivo desta versão não tem o resumo SHA-256 registrado.\r\nNenhum arquivo foi gravado.", {}},
        {"no row of that version", bom, QString(), "3.0", {}, {}},
        {"an entry climbs out", Arquivo({{"CARTORIO", PROGRAMA_NOVO}, {"../../x", "fora"}}), QString(), "2.0", {},
         falha + "\r\n../../x: caminho fora da pasta de destino"},
        {"the program is not in the archive", Arquivo({{"OUTRO", PROGRAMA_NOVO}}), QString(), "2.0", {}, falha, "OUTRO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Recomeca();
        auto con = NovaConexao();
        RegistraVersao(*con, 1, 1, "2.0", c.arquivo, c.sha256);
        GravaArquivo(programa + "cartorio", "programa em uso", true);
        GravaArquivo(programa + "cartorio.OLD", "sobra");
        Gravador().Limpa();
        TFrmAtualizaModulo& f = Abre("cartorio", c.versao);
        f.BtBtnIniciarAtualizacao->click();

        EXPECT_EQ(Le(programa + "cartorio"), "programa em uso");
        EXPECT_EQ(Le(programa + "cartorio.OLD"), "sobra");
        EXPECT_TRUE(Scripts(programa).isEmpty());
        // Only an archive that was unpacked leaves its files in TEMP; the archive itself is always gone.
        const QStringList temp = QDir(programa + "TEMP").entryList(QDir::Files);
        EXPECT_EQ(temp, c.desempacotado.isEmpty() ? QStringList() : QStringList{c.desempacotado});
        // Two steps up from TEMP lead out of the program folder into the temporary root, so this
        // is where the entry ../../x would have landed.
        EXPECT_FALSE(QFileInfo::exists(m_Raiz.path() + "/x"));
        // The window stays open, without its button, until the user closes it.
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.BtBtnIniciarAtualizacao->isHidden());
        EXPECT_TRUE(f.PnlAguarde->isHidden());
        QStringList mensagens, caixas;
        for (const auto& m : Gravador().mensagens)
            mensagens << m.texto;
        for (const auto& m : Gravador().caixas)
            caixas << m.texto;
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(caixas, c.caixa.isEmpty() ? QStringList() : QStringList{c.caixa});
    }
}

TEST_F(AtualizacaoTest, WithoutATempFolderTheWindowClosesAtOnce)
{
    // A plain file occupies the name, so no folder called TEMP can be created.
    GravaArquivo(programa + "TEMP", "um arquivo, não uma pasta");
    TFrmAtualizaModulo& f = Abre("cartorio", "2.0");
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.TimerAtualiza->isActive());
}

// Calls the generator without the window, so the new file can be left out on purpose. The script
// has then already set the old program aside when its move fails, and has to undo that step.
TEST_F(AtualizacaoTest, TheScriptQuotesEveryNameAndPutsTheOldProgramBackWhenTheMoveFails)
{
    // The name holds blanks, single quotes and a command substitution. If the script let the shell
    // expand it, the touch command would run and create INJETADO, which the last check looks for.
    const QString estranho = "prog 'a' $(touch INJETADO)";
    IniciaProgramaAntigo(estranho);
    QString script;
    // The new file is missing: the move fails and the old program returns.
    ASSERT_TRUE(GeraBatAtualizacao(programa, estranho, programa + "TEMP/não existe", m_Antigo.processId(), &script));
    GravaArquivo(programa + "FIM", "");
    ASSERT_TRUE(m_Antigo.waitForFinished(5000));
    // The script deletes itself last, so its disappearance is the signal that the files can be
    // examined.
    EXPECT_TRUE(Espera([&] { return !QFile::exists(script); }));
    EXPECT_EQ(Le(programa + estranho), PROGRAMA_ANTIGO);
    // The backup name must be free again: the old program was moved back and not merely copied.
    EXPECT_FALSE(QFile::exists(programa + NomeProgramaAntigo(estranho)));
    EXPECT_FALSE(QFile::exists(programa + "INJETADO"));
}

}  // namespace
