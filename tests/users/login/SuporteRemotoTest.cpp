/*
 * Checks how the support tool and the database tool are fetched from an encrypted file server,
 * compared with the SHA-256 set in the configuration, and started. Each test runs in its own
 * program folder and home folder against a local server. Configura writes the settings that
 * TConfigSuporte::Le then reads, so it must come before the call under test. Starting a program is
 * only recorded in m_Iniciadas, and the message boxes are read through Caixas.
 */
#include "core/system/ArquivoIni.h"
#include "core/system/CredenciaisBanco.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ServidorFtps.h"
#include "users/login/FimPrograma.h"
#include "users/login/FrmLoginWindow.h"
#include "users/login/SuporteRemoto.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The contents differ, so one tool delivered in place of the other would be noticed. They come to
// 46,000 and 11,000 bytes.
const QByteArray FERRAMENTA = QByteArray("#!/bin/sh\necho suporte\n").repeated(2000);
const QByteArray BANCO = QByteArray("MZ ferramenta do banco").repeated(500);

QString Sha(const QByteArray& p_Dados)
{
    return QString::fromLatin1(QCryptographicHash::hash(p_Dados, QCryptographicHash::Sha256).toHex());
}

class SuporteRemotoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TApresentadorGravador::Global().Limpa();
        m_Pasta = std::make_unique<TPastaProgramaTeste>();
        m_Casa = qgetenv("HOME");
        // The shortcut goes to the desktop under HOME, so HOME points to a temporary folder and
        // the real desktop stays untouched.
        qputenv("HOME", m_CasaTeste.path().toLocal8Bit());
        // Nothing is run: the program and its working folder are noted as one text, and true
        // reports a successful start.
        DefineIniciaFerramenta([this](const QString& p_Programa, const QString& p_Pasta) {
            m_Iniciadas << p_Programa + "|" + p_Pasta;
            return true;
        });
        DefineTerminaPrograma([] {});
        m_Servidor.Publica("Programas/Assistencia_remota/suporte.sh", FERRAMENTA);
        m_Servidor.Publica("Programas/Ibexpert/ibexpert.exe", BANCO);
        Configura(Sha(FERRAMENTA), Sha(BANCO));
    }
    void TearDown() override
    {
        DefineTerminaPrograma(nullptr);
        DefineIniciaFerramenta(nullptr);
        // The variable belongs to the whole process, so the saved value goes back before the next
        // test.
        qputenv("HOME", m_Casa);
        m_Pasta.reset();
    }
    // Writes the whole section again, so a test can change one digest and keep the other settings
    // valid.
    void Configura(const QString& p_ShaFerramenta, const QString& p_ShaBanco) const
    {
        TArquivoIni ini(CredenciaisBanco::Caminho());
        const std::pair<const char*, QString> chaves[] = {
            {"FTP_HOST", "127.0.0.1"},
            {"FTP_PORTA", QString::number(m_Servidor.Porta())},
            {"FTP_USUARIO", TServidorFtps::USUARIO},
            {"FTP_SENHA", TServidorFtps::SENHA},
            {"AUTORIDADES", m_Servidor.Certificado()},
            {"FERRAMENTA_REMOTA", "suporte.sh"},
            {"SHA256_FERRAMENTA_REMOTA", p_ShaFerramenta},
            {"SHA256_IBEXPERT", p_ShaBanco},
        };
        for (const auto& [chave, valor] : chaves)
            ini.GravaTexto("SUPORTE", chave, valor);
    }
    QString Local() const { return m_Pasta->Pasta() + "SUPORTE/suporte.sh"; }
    QString Atalho() const { return m_CasaTeste.path() + "/Desktop/" + NOME_ATALHO_SUPORTE + ".desktop"; }
    QStringList Caixas() const
    {
        QStringList t;
        for (const auto& c : TApresentadorGravador::Global().caixas)
            t << c.texto;
        return t;
    }
    // A file that cannot be opened reads as empty, which never equals one of the published tools.
    static QByteArray Le(const QString& p_Caminho)
    {
        QFile f(p_Caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TServidorFtps m_Servidor;
    std::unique_ptr<TPastaProgramaTeste> m_Pasta;
    QTemporaryDir m_CasaTeste;
    QByteArray m_Casa;
    QStringList m_Iniciadas;
};

TEST_F(SuporteRemotoTest, TheMatchingToolIsFetchedOverTlsThenStartedOnTheNextChoice)
{
    ASSERT_GT(m_Servidor.Porta(), 0);
    EXPECT_EQ(SuporteRemoto(TConfigSuporte::Le()), TResultadoSuporte::Baixada);
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join("|").toStdString();
    EXPECT_EQ(Le(Local()), FERRAMENTA);
    EXPECT_TRUE(QFile::exists(Atalho()));
    // The first choice only fetches the tool and makes the shortcut; the second finds it in place
    // and starts it.
    EXPECT_TRUE(m_Iniciadas.isEmpty());

    EXPECT_EQ(SuporteRemoto(TConfigSuporte::Le()), TResultadoSuporte::Iniciada);
    EXPECT_EQ(m_Iniciadas, QStringList{Local() + "|" + m_Pasta->Pasta() + "SUPORTE/"});

    // The account went only over TLS.
    const QByteArray saida = m_Servidor.Saida();
    // The server notes whether a command came encrypted or in clear, so the user and the password
    // must both be missing in clear.
    EXPECT_TRUE(saida.contains("CMD PASS TLS")) << saida.toStdString();
    EXPECT_FALSE(saida.contains("CMD USER CLARO"));
    EXPECT_FALSE(saida.contains("CMD PASS CLARO"));
}

TEST_F(SuporteRemotoTest, ATamperedToolIsDeletedReportedAndNeverStarted)
{
    struct Caso {
        const char* nome;
        bool jaNaPasta;
        QString sha;
    };
    // The bytes are those of the real tool each time and only the expected digest changes. With no
    // digest set there is nothing to compare with, and the tool is refused as well.
    const Caso casos[] = {
        {"fetched file differs", false, Sha("outra coisa")},
        {"file in place differs", true, Sha("outra coisa")},
        {"no digest set", false, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared for each case, because exactly one message box is expected below.
        TApresentadorGravador::Global().Limpa();
        Configura(c.sha, Sha(BANCO));
        if (c.jaNaPasta) {
            QDir().mkpath(m_Pasta->Pasta() + "SUPORTE");
            // The file object ends with this block, which closes it and puts the bytes on disk
            // before the tool is checked.
            QFile f(Local());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FERRAMENTA);
        }
        EXPECT_EQ(SuporteRemoto(TConfigSuporte::Le()), TResultadoSuporte::Falhou);
        // The file is deleted even when it was already in the folder, so a later choice cannot
        // start it.
        EXPECT_FALSE(QFile::exists(Local()));
        EXPECT_TRUE(m_Iniciadas.isEmpty());
        ASSERT_EQ(Caixas().size(), 1);
        EXPECT_TRUE(Caixas()[0].startsWith("Servidor de atualizações não disponível no momento."));
        EXPECT_TRUE(Caixas()[0].contains("não confere com o esperado e foi excluído."));
        EXPECT_EQ(TApresentadorGravador::Global().caixas[0].titulo, "DUXOR");
    }
}

TEST_F(SuporteRemotoTest, TheDatabaseToolIsFetchedCheckedAndStarted)
{
    // Unlike the support tool, this one is fetched and started in the same call.
    EXPECT_EQ(FerramentaBanco(TConfigSuporte::Le()), TResultadoSuporte::Iniciada);
    const QString pasta = m_Pasta->Pasta() + "IBExpert/";
    EXPECT_EQ(Le(pasta + "ibexpert.exe"), BANCO);
    EXPECT_EQ(m_Iniciadas, QStringList{pasta + "ibexpert.exe|" + pasta});
}

TEST_F(SuporteRemotoTest, AServerThatCannotBeReachedIsReportedAndLeavesNothing)
{
    // A wrong password is the failure used here. It gives the same opening message as a file that
    // does not match.
    TArquivoIni(CredenciaisBanco::Caminho()).GravaTexto("SUPORTE", "FTP_SENHA", "errada");
    EXPECT_EQ(SuporteRemoto(TConfigSuporte::Le()), TResultadoSuporte::Falhou);
    ASSERT_EQ(Caixas().size(), 1);
    EXPECT_TRUE(Caixas()[0].startsWith("Servidor de atualizações não disponível no momento."));
    EXPECT_FALSE(QFile::exists(Local()));
    // The shortcut must not be made when the transfer fails, or it would point to nothing.
    EXPECT_FALSE(QFile::exists(Atalho()));
}

TEST_F(SuporteRemotoTest, TheWindowsMenuShowsTheTransferAndStaysOpenWhileNobodyIsLogged)
{
    TfrmLoginWindow j;
    j.PodeFechar = [] { return false; };
    // The window must really be shown, since isVisible is false for a child of a hidden window.
    j.show();
    // The transfer runs inside trigger, so the bar and the label can be read as soon as it
    // returns.
    j.MnSuporteRemoto->trigger();
    EXPECT_TRUE(j.GgDownload->isVisible());
    // The bar counts bytes and stops at the size of the file, here 46,000.
    EXPECT_EQ(j.GgDownload->value(), FERRAMENTA.size());
    EXPECT_EQ(j.LblStatus->text(), "Transferência concluída");
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(Le(Local()), FERRAMENTA);
}

}  // namespace
