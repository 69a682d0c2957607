// The SIRC web-service client against a SOAP 1.2 peer of the test's own on
// 127.0.0.1, which checks every request it takes and answers as each case
// asks: a result, a Fault, another HTTP status, silence or a closed line.
#include "core/system/RequisicaoHttp.h"
#include "sirc/servico/Sirc.h"
#include "tests/sirc/servico/PeerSoap.h"
#include "tests/support/ServidorCep.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace PeerSoap;

const QString CONTEUDO = QStringLiteral("<movimentoNascimentoTO><versao>2.5</versao>"
                                        "<observacoes>Jo\u00e3o &amp; \"Maria\" &lt;x&gt;</observacoes>"
                                        "</movimentoNascimentoTO>");

TEST(ClienteSirc, EachOperationPostsItsEnvelopeAndReturnsTheUnescapedResult)
{
    const QString resultado = QStringLiteral("<resultadoInclusaoRegistroCivil><operacaoSucesso>true"
                                             "</operacaoSucesso><mensagem>Ação &amp; ok</mensagem>"
                                             "</resultadoInclusaoRegistroCivil>");
    const TOperacaoSirc operacoes[] = {
        TOperacaoSirc::validarMovimentoCasamento,    TOperacaoSirc::validarMovimentoObito,
        TOperacaoSirc::enviarMovimentoObito,         TOperacaoSirc::enviarMovimentoNascimento,
        TOperacaoSirc::enviarMovimentoCasamento,     TOperacaoSirc::validarMovimentoCancelamento,
        TOperacaoSirc::declararInexistenciaMovimento, TOperacaoSirc::validarMovimentoNascimento,
        TOperacaoSirc::enviarMovimentoCancelamento,
    };
    TPeerSoap peer(TModoPeer::Resultado, resultado);
    for (const TOperacaoSirc op : operacoes) {
        SCOPED_TRACE(NomeOperacaoSirc(op).toStdString());
        const auto sirc = GetSirc(Configuracao(peer.Endereco()));
        const TRespostaSirc r = sirc->Executa(op, 123456, QStringLiteral("12345678909"),
                                              QStringLiteral("s&nh<a>"), CONTEUDO);
        ASSERT_TRUE(r.sucesso) << r.erro.toStdString();
        EXPECT_EQ(r.resultado, resultado);
        ASSERT_FALSE(peer.pedidos.empty());
        const TPedidoLido& p = peer.pedidos.back();
        EXPECT_EQ(p.defeito, QString());
        EXPECT_FALSE(p.viaProxy);
        EXPECT_EQ(p.operacao, NomeOperacaoSirc(op));
        EXPECT_EQ(p.cns, "123456");
        EXPECT_EQ(p.usuario, "12345678909");
        EXPECT_EQ(p.senha, "s&nh<a>");
        EXPECT_EQ(p.conteudo, CONTEUDO);
    }
    EXPECT_EQ(peer.pedidos.size(), std::size(operacoes));
    // The named entry points are the same calls.
    const auto sirc = GetSirc(Configuracao(peer.Endereco()));
    EXPECT_TRUE(sirc->validarMovimentoNascimento(1, "u", "s", CONTEUDO).sucesso);
    EXPECT_EQ(peer.pedidos.back().operacao, "validarMovimentoNascimento");
}

TEST(ClienteSirc, FailuresOfThePeerComeBackAsErrorsWithoutRetry)
{
    const struct {
        TModoPeer modo;
        const char* erro;  // part of the message
        bool incerto;
    } casos[] = {
        {TModoPeer::Falha500, "CNS não habilitado", false},
        {TModoPeer::NaoEncontrado, "código 404", false},
        {TModoPeer::ResultadoSemElemento, "sem resultado", false},
        {TModoPeer::Mudo, "Tempo esgotado", true},
        {TModoPeer::Fecha, "Não foi possível acessar", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        TPeerSoap peer(c.modo);
        const TRespostaSirc r =
            GetSirc(Configuracao(peer.Endereco()))->enviarMovimentoObito(9, "u", "s", CONTEUDO);
        EXPECT_FALSE(r.sucesso);
        EXPECT_TRUE(r.erro.contains(QString::fromUtf8(c.erro))) << r.erro.toStdString();
        EXPECT_EQ(r.incerto, c.incerto);
        EXPECT_TRUE(r.resultado.isEmpty());
        EXPECT_EQ(peer.pedidos.size(), 1u);
        EXPECT_EQ(r.erro.contains("pode ter chegado ao SIRC"), c.incerto);
    }
}

TEST(ClienteSirc, AWaitingCallCanBeCancelled)
{
    TPeerSoap peer(TModoPeer::Mudo);
    TConfiguracaoSirc c = Configuracao(peer.Endereco());
    c.tempoLimiteSegundos = 60;
    TCancelamentoHttp cancela;
    QTimer::singleShot(200, &cancela, &TCancelamentoHttp::Cancela);
    QElapsedTimer relogio;
    relogio.start();
    const TRespostaSirc r = GetSirc(c, &cancela)->enviarMovimentoNascimento(9, "u", "s", CONTEUDO);
    EXPECT_LT(relogio.elapsed(), 10000);
    EXPECT_FALSE(r.sucesso);
    EXPECT_TRUE(r.incerto);
    EXPECT_TRUE(r.erro.contains("cancelada")) << r.erro.toStdString();
    EXPECT_EQ(peer.pedidos.size(), 1u);
    // Once cancelled, a call is not even sent.
    const TRespostaSirc r2 = GetSirc(c, &cancela)->enviarMovimentoNascimento(9, "u", "s", CONTEUDO);
    EXPECT_FALSE(r2.sucesso);
    EXPECT_EQ(peer.pedidos.size(), 1u);
}

TEST(ClienteSirc, OnlyHttpsOrAHostOfThisMachineIsCalled)
{
    const struct {
        const char* endereco;
        bool aceito;
    } casos[] = {
        {"https://sirc.exemplo.gov.br/SircWs/Movimento", true},
        {"http://127.0.0.1:8080/SircWs/Movimento", true},
        {"http://localhost/SircWs/Movimento", true},
        {"http://[::1]:81/SircWs/Movimento", true},
        {"http://sirc.exemplo.gov.br/SircWs/Movimento", false},
        {"http://10.0.0.5/SircWs/Movimento", false},
        {"ftp://127.0.0.1/SircWs/Movimento", false},
        {"file:///tmp/x", false},
        {"https://usuario:senha@sirc.exemplo.gov.br/SircWs/Movimento", false},
        {"sirc.exemplo.gov.br", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.endereco);
        EXPECT_EQ(Configuracao(QString::fromLatin1(c.endereco)).RecusaEndereco().isEmpty(), c.aceito);
    }
    // A refused address is never reached: the call stops with the message.
    const TRespostaSirc r = GetSirc(Configuracao("http://192.0.2.1/SircWs/Movimento"))
                                ->enviarMovimentoNascimento(1, "u", "s", CONTEUDO);
    EXPECT_FALSE(r.sucesso);
    EXPECT_TRUE(r.erro.startsWith("Endereço do serviço SIRC recusado")) << r.erro.toStdString();
}

TEST(ClienteSirc, AnHttpsPeerWhoseCertificateIsNotTrustedIsRefused)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString chave = pasta.filePath("chave.pem"), certificado = pasta.filePath("cert.pem");
    ASSERT_TRUE(ServidorLocal::GeraCertificado(chave, certificado));
    TServidorCepTeste https({QStringLiteral("--tls"), certificado, chave});
    ASSERT_GT(https.Porta(), 0);
    const TRespostaSirc r =
        GetSirc(Configuracao(QStringLiteral("https://127.0.0.1:%1/SircWs/Movimento").arg(https.Porta())))
            ->enviarMovimentoNascimento(1, "u", "s", CONTEUDO);
    EXPECT_FALSE(r.sucesso);
    EXPECT_FALSE(r.incerto);
    EXPECT_TRUE(r.erro.startsWith("Não foi possível acessar o serviço SIRC")) << r.erro.toStdString();
    EXPECT_TRUE(r.erro.contains("SSL", Qt::CaseInsensitive)) << r.erro.toStdString();
}

TEST(ClienteSirc, TheRequiredSettingsAreNamedWhenEmpty)
{
    TConfiguracaoSirc c = Configuracao("https://sirc.exemplo.gov.br/SircWs/Movimento");
    EXPECT_EQ(c.SemValor(), QString());
    c.senhaValidacao.clear();
    EXPECT_EQ(c.SemValor(), "SENHA_VALIDACAO");
    c.espacoNomes = " ";
    EXPECT_EQ(c.SemValor(), "NAMESPACE");
    c.endereco.clear();
    EXPECT_EQ(c.SemValor(), "ENDERECO");
    const TRespostaSirc r = GetSirc(c)->validarMovimentoObito(1, "u", "s", CONTEUDO);
    EXPECT_FALSE(r.sucesso);
    EXPECT_TRUE(r.erro.contains("ENDERECO")) << r.erro.toStdString();
}

TEST(ClienteSirc, AnAnswerIsReadByLocalNameAndAFaultByItsReason)
{
    QString resultado, falha;
    bool ehFalha = false;
    EXPECT_TRUE(EnvelopeSirc::Le("<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
                                 "<r xmlns=\"urn:x\"><resultado>&lt;a&gt;1&lt;/a&gt;</resultado></r>"
                                 "</s:Body></s:Envelope>",
                                 resultado, falha, ehFalha));
    EXPECT_EQ(resultado, "<a>1</a>");
    EXPECT_FALSE(ehFalha);
    EXPECT_FALSE(EnvelopeSirc::Le("", resultado, falha, ehFalha));
    EXPECT_FALSE(EnvelopeSirc::Le("<não é xml", resultado, falha, ehFalha));
    EXPECT_FALSE(ehFalha);
    EXPECT_FALSE(EnvelopeSirc::Le("<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
                                  "<s:Fault><s:Code><s:Value>s:Receiver</s:Value></s:Code><s:Reason>"
                                  "<s:Text xml:lang=\"pt\">Falha interna</s:Text></s:Reason></s:Fault>"
                                  "</s:Body></s:Envelope>",
                                  resultado, falha, ehFalha));
    EXPECT_TRUE(ehFalha);
    EXPECT_EQ(falha, "Falha interna");
}

}  // namespace
