/*
 * Checks the message a user sends to support, first its text alone, then the whole send with a
 * picture of the screen packed in a ZIP. One send goes to a local SMTP test server, the other two
 * to a port where the connection fails. The mail account is read from static fields of
 * TInfoConexao, so each test resets them. Whether the send works or not, nothing made for it may
 * stay in TEMP.
 */
#include "core/system/ArquivoIni.h"
#include "core/system/EnviaEmail.h"
#include "core/widgets/FrmMensagem.h"
#include "core/state/EnvioSuporte.h"
#include "core/state/InfoConexao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ServidorSmtp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

TEST(EnvioSuporte, BodyNamesTheMessageTheUserAndTheOffice)
{
    TUsuarioLogado::NomeCompleto = "MARIA DA SILVA";
    TInfoConexao::IdentificacaoEstacao = "AA-BB : BALCAO";
    TInfoConexao::NomeModulo = "REGISTRO CIVIL";
    // The city " Campinas " and the state "SP " carry spaces on purpose; they must come out as
    // Campinas/SP. Comparing the whole list also fixes the line order and the blank lines.
    const QStringList corpo =
        CorpoEmailSuporte({12, {"Linha 1", "Linha 2"}, "Ao gravar"}, {"CARTÓRIO X", "123", "00.000/0001", " Campinas ", "SP "});
    const QStringList esperado = {"Mensagem DUXOR Nº 12", "", "Linha 1", "Linha 2", "",
                                  "Mensagem enviada por: MARIA DA SILVA", "Computador: AA-BB : BALCAO",
                                  "Empresa: CARTÓRIO X (123)", "CNPJ: 00.000/0001", "Cidade/UF: Campinas/SP",
                                  "Sistema: DUXOR Cartório", "Modulo: REGISTRO CIVIL",
                                  "Mensagem digitada pelo usuário: Ao gravar"};
    EXPECT_EQ(corpo, esperado);
    TUsuarioLogado::Limpa();
    TInfoConexao::Reinicia();
}

TEST(EnvioSuporte, ScreenPictureIsPackedMailedAndRemoved)
{
    TPastaProgramaTeste pasta;
    TServidorSmtp servidor("starttls");
    // Without a port the server is not running, and the send below would fail for the wrong
    // reason.
    ASSERT_GT(servidor.Porta(), 0);
    // The recipient comes from the ini file, not from TInfoConexao; the same address is expected
    // in the received mail.
    TArquivoIni(pasta.Pasta() + "DUXOR_BANCO.INI").GravaTexto("SUPORTE", "EMAIL", "suporte@fabricante.test");
    TInfoConexao::EmailAdmin_SMTP = "127.0.0.1";
    TInfoConexao::EmailAdmin_Porta = QString::number(servidor.Porta());
    TInfoConexao::EmailAdmin_Remetente = TServidorSmtp::REMETENTE;
    TInfoConexao::EmailAdmin_Senha = TServidorSmtp::SENHA;

    // The callback gets the mailer before the send, here to make it accept the test server's own
    // certificate for the TLS connection.
    const bool enviado = EnviaMensagemSuporte({7, {"Falha ao gravar."}, "Aconteceu agora"},
                                              [&](TEnviaEmail& e) { e.ArquivoAutoridades = servidor.Certificado(); });
    // Reset before the assertion, which leaves the test on failure and would otherwise pass the
    // account settings on to later tests.
    TInfoConexao::Reinicia();
    ASSERT_TRUE(enviado);
    const QJsonObject m = servidor.Recebida();
    EXPECT_EQ(m["subject"].toString(), "Mensagem : Janela DUXOR");
    EXPECT_EQ(m["destinatarios"].toArray().first().toString(), "suporte@fabricante.test");
    EXPECT_TRUE(m["tls"].toBool());
    EXPECT_TRUE(m["corpo"].toString().contains("Mensagem DUXOR Nº 7"));
    EXPECT_TRUE(m["corpo"].toString().contains("Mensagem digitada pelo usuário: Aconteceu agora"));
    const QJsonArray anexos = m["anexos"].toArray();
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_TRUE(anexos[0].toObject()["nome"].toString().endsWith(".ZIP"));
    const QByteArray zip = QByteArray::fromBase64(anexos[0].toObject()["conteudo"].toString().toLatin1());
    // Signature that opens the first entry of a ZIP file. Entry names are stored uncompressed, so
    // ".jpg" can be searched for in the raw bytes.
    EXPECT_TRUE(zip.startsWith("PK\x03\x04"));
    EXPECT_TRUE(zip.contains(".jpg"));
    EXPECT_TRUE(QDir(pasta.Pasta() + "TEMP").entryList(QDir::Files).isEmpty());
}

TEST(EnvioSuporte, FailedSendStillRemovesTheFiles)
{
    TPastaProgramaTeste pasta;
    TInfoConexao::EmailAdmin_SMTP = "127.0.0.1";
    TInfoConexao::EmailAdmin_Porta = "1";  // nothing listens there
    TInfoConexao::EmailAdmin_Remetente = TServidorSmtp::REMETENTE;
    const bool enviado = EnviaMensagemSuporte({7, {"x"}, "y"}, [](TEnviaEmail& e) {
        e.TabelaDominios.clear();
        e.TempoEsperaErroMs = 0;
    });
    TInfoConexao::Reinicia();
    EXPECT_FALSE(enviado);
    // The picture and its ZIP must be deleted on the failing path too, not just after a delivery.
    EXPECT_TRUE(QDir(pasta.Pasta() + "TEMP").entryList(QDir::Files).isEmpty());
}

TEST(EnvioSuporte, ALinkPlantedUnderThePictureNameIsNotFollowed)
{
    TPastaProgramaTeste pasta;
    // TEMP has to exist beforehand, or the links below could not be created in it.
    QDir().mkpath(pasta.Pasta() + "TEMP");
    const QString vitima = pasta.Pasta() + "vitima.txt";
    {
        QFile f(vitima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intacto");
    }
    // Links under every name the next seconds would give.
    const QDateTime agora = QDateTime::currentDateTime();
    // Five seconds times two extensions gives ten links to the same file. A send that starts
    // within that span and writes to a name made from the time alone would overwrite the target.
    for (int s = 0; s < 5; ++s)
        for (const char* ext : {".jpg", ".ZIP"})
            QFile::link(vitima, pasta.Pasta() + "TEMP/" + agora.addSecs(s).toString("yyMMddHHmmss") + ext);
    TInfoConexao::EmailAdmin_SMTP = "127.0.0.1";
    TInfoConexao::EmailAdmin_Porta = "1";  // nothing listens there
    TInfoConexao::EmailAdmin_Remetente = TServidorSmtp::REMETENTE;
    const bool enviado = EnviaMensagemSuporte({7, {"x"}, "y"}, [](TEnviaEmail& e) {
        e.TabelaDominios.clear();
        e.TempoEsperaErroMs = 0;
    });
    TInfoConexao::Reinicia();
    EXPECT_FALSE(enviado);
    QFile f(vitima);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "intacto");
    // Lists folders, not files: the planted links may remain, but a folder made for the send may
    // not.
    EXPECT_TRUE(QDir(pasta.Pasta() + "TEMP").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
