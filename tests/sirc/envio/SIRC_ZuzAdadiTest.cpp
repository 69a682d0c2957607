// The SIRC driver against a SOAP 1.2 peer of the test's own on 127.0.0.1:
// the movement file of each kind written under the system folder, validated
// with the validation credentials and sent with the clerk's, the steps of
// the run in order, and the per-record results read as failures unless
// every record says "true".
#include "core/state/CatalogoConfiguracoes.h"
#include "core/system/Embaralha.h"
#include "core/system/Log.h"
#include "core/system/RequisicaoHttp.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "sirc/envio/SIRC_ZuzAdadi.h"
#include "tests/core/state/EstadoComBanco.h"
#include "tests/sirc/movimento/LeitorMovimentoSIRC.h"
#include "tests/sirc/servico/PeerSoap.h"
#include "tests/support/ServidorCep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace C = CatalogoConfiguracoes;
using namespace PeerSoap;

// Both passwords and the observation hold characters that need escaping in XML or encoding in
// UTF-8, so an equal comparison at the peer shows that they came through whole. The log test
// searches for their first letters, "v4l", "s3nh@" and "Observa", and has to change with them.
const QString SENHA_VALIDACAO = QStringLiteral("v4l&<d>");
const QString SENHA_ESCRIVAO = QStringLiteral("s3nh@ do escrivão");
const QString OBSERVACAO = QStringLiteral("Observação única do registro & <teste>");

// The parameters come as number, result, message, but the markup wants the message before the
// result, so the arguments are passed to arg() in placeholder order. Nothing is escaped here: a
// caller that wants an ampersand in the message writes the entity itself.
QString Secao(const QString& p_Matricula, const QString& p_Sucesso, const QString& p_Mensagem)
{
    return QStringLiteral("<resultadoInclusaoRegistroCivil><matriculaFormatada>%1</matriculaFormatada>"
                          "<mensagem>%2</mensagem><operacaoSucesso>%3</operacaoSucesso>"
                          "</resultadoInclusaoRegistroCivil>")
        .arg(p_Matricula, p_Mensagem, p_Sucesso);
}
// One record says "true" and the other "TRUE", so each run that succeeds also shows that the case
// of the word does not matter.
const QString TUDO_CERTO = QStringLiteral("<lista>") + Secao("123456 01 55 2024 1 00001 001 0000001 11", "true", "Ok") +
                           Secao("123456 01 55 2024 1 00001 001 0000002 22", "TRUE", "Ok") + QStringLiteral("</lista>");

// The check list of a run as the progress form holds it.
class TProcessamentoGravador : public IProcessamentoSIRC {
public:
    struct TLinha {
        QString texto;
        bool marcada = false;
    };
    void AdicionaLinha(const QString& p_Texto) override { linhas.push_back({p_Texto, false}); }
    // The assertion leaves only this method, before back() is called on an empty vector, which
    // would be undefined. The run under test goes on and the test is marked as failed.
    void MarcaUltimaLinha() override
    {
        ASSERT_FALSE(linhas.empty());
        linhas.back().marcada = true;
    }
    void Repinta() override { ++repinturas; }
    // The driver gets a pointer to the member, which stays owned by this object. The cancellation
    // test fires that same object while a call is waiting.
    TCancelamentoHttp* Cancelamento() override { return &cancelamento; }

    // Lines stay in the order they were added, and a mark goes to the last one only, so a step
    // that fails can be told by its open line at the end.
    std::vector<TLinha> linhas;
    int repinturas = 0;
    TCancelamentoHttp cancelamento;
};

// What one kind of record is expected to produce in the progress lines, the file and the two
// calls. The texts are UTF-8 bytes, so the word with an accent goes through fromUtf8 before it is
// joined to others.
struct TTipo {
    int tipo;
    const char* palavra;  // in the progress lines
    const char* raiz;
    const char* versao;
    const char* valorVersao;
    const char* validar;
    const char* enviar;
    const char* registro;  // the record element of an inclusion
};
// The layout versions differ: births are written as 3.1, marriages and deaths as 3.0.
const TTipo TIPOS[] = {
    {SIRC_NASCIMENTO, "Nascimento", "movimentoNascimentoTO", "versaoLayoutNascimento", "3.1",
     "validarMovimentoNascimento", "enviarMovimentoNascimento", "registroNascimentoInclusao"},
    {SIRC_CASAMENTO, "Casamento", "movimentoCasamentoTO", "versaoLayoutCasamento", "3.0", "validarMovimentoCasamento",
     "enviarMovimentoCasamento", "registroCasamentoInclusao"},
    {SIRC_OBITO, "Óbito", "movimentoObitoTO", "versaoLayoutObito", "3.0", "validarMovimentoObito",
     "enviarMovimentoObito", "registroObitoInclusao"},
};

// Each test gets its own folder, peer, driver and check list. The address, namespace, time limit
// and validation password reach the driver through the stored settings, while the folder and the
// clerk's credentials are set on it directly.
class DriverSirc : public TEstadoComBanco {
protected:
    void SetUp() override
    {
        // The base comes first because Grava stores its rows through the state that it prepares.
        TEstadoComBanco::SetUp();
        TInfoConexao::GetInstance();
        ASSERT_TRUE(m_Pasta.isValid());
        m_Peer = std::make_unique<TPeerSoap>(TModoPeer::Resultado, TUDO_CERTO);
        Grava(C::SIRC_ENDERECO, m_Peer->Endereco());
        Grava(C::SIRC_NAMESPACE, NS);
        // A short limit, so that the case of a peer that never answers ends soon. The cancellation
        // test raises it to 60.
        Grava(C::SIRC_TEMPO_LIMITE, "3");
        // The setting is stored scrambled with the key for kept texts. The peer is later expected
        // to receive the clear password, so the driver has to undo this with the same key.
        Grava(C::SIRC_SENHA_VALIDACAO, CodificaTexto(SENHA_VALIDACAO, TInfoConexao::ChaveTextosGuardados()));
        // The driver's folder ends in a slash, unlike the path that QTemporaryDir gives.
        m_Driver.PASTA = m_Pasta.path() + QLatin1Char('/');
        m_Driver.USUARIO_SIRC = QStringLiteral("12345678909");
        m_Driver.SENHA_SIRC = SENHA_ESCRIVAO;
    }
    // Saves one setting as a list of a single row. A failed assertion here returns from this
    // method only, so the calling test goes on with the former value.
    static void Grava(const TItemConfiguracao& p_Item, const QString& p_Valor)
    {
        std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
        linhas.push_back(TConfiguracaoCTR::DoCatalogo(p_Item, p_Valor, 0, QString()));
        ASSERT_TRUE(TConfiguracaoCTR::GravaConfiguracoes(linhas));
    }
    // Two records of the kind in the driver's list.
    void AdicionaRegistros(int p_Tipo)
    {
        // The records differ in their TERMO, "1" and "2", and share the observation. With the
        // version element they make the three children that the file test counts under the root.
        for (int i = 0; i < 2; ++i) {
            TSIRC_RC_REGISTRO* r = nullptr;
            if (p_Tipo == SIRC_NASCIMENTO)
                r = m_Driver.SIRC_RC_NASCIMENTO().New();
            else if (p_Tipo == SIRC_CASAMENTO)
                r = m_Driver.SIRC_RC_CASAMENTO().New();
            else
                r = m_Driver.SIRC_RC_OBITO().New();
            r->CODSERVENTIA = QStringLiteral("123456");
            r->TERMO = QString::number(i + 1);
            r->OBSERVACOES = OBSERVACAO;
        }
    }
    // The registry number is passed with spaces around it, while the peer is expected to receive
    // "123456", so each run through here also checks the trimming. Any kind other than birth or
    // marriage goes to the death method.
    bool Gera(int p_Tipo, const QString& p_Nome, bool p_Homologacao = false)
    {
        switch (p_Tipo) {
        case SIRC_NASCIMENTO:
            return m_Driver.GeraArquivoSIRC_Nascimento_XML(p_Nome, QStringLiteral(" 123456 "), p_Homologacao, m_Progresso);
        case SIRC_CASAMENTO:
            return m_Driver.GeraArquivoSIRC_Casamento_XML(p_Nome, QStringLiteral(" 123456 "), p_Homologacao, m_Progresso);
        default:
            return m_Driver.GeraArquivoSIRC_Obito_XML(p_Nome, QStringLiteral(" 123456 "), p_Homologacao, m_Progresso);
        }
    }
    // Built from the temporary folder and not from the driver's own fields, so the tests check
    // independently where the file lands.
    QString Transmitir() const { return m_Pasta.path() + QStringLiteral("/SIRC/REGISTRO/A_TRANSMITIR/"); }
    // Turns the check list into texts, "[x] " for a ticked line and "[ ] " for an open one, so
    // that one comparison covers wording, order and marks.
    QStringList Linhas() const
    {
        QStringList r;
        for (const auto& l : m_Progresso.linhas)
            r << (l.marcada ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + l.texto;
        return r;
    }
    // The saved file's markup after its declaration, cut here by hand.
    static QString SemDeclaracao(const QByteArray& p_Bytes)
    {
        EXPECT_TRUE(p_Bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // The declaration has 38 bytes: "?>" is found at 36, and the cut starts at 38. Without
        // one, indexOf gives -1 and the cut would start at 1, but the expectation above has by
        // then reported it. Trimming drops a line break between the declaration and the root.
        return QString::fromUtf8(p_Bytes.mid(p_Bytes.indexOf("?>") + 2)).trimmed();
    }

    // Declared first and so destroyed last: the driver and the peer are gone before the folder and
    // its files are removed.
    QTemporaryDir m_Pasta;
    std::unique_ptr<TPeerSoap> m_Peer;
    TSIRC_ZUZADADI m_Driver;
    TProcessamentoGravador m_Progresso;
};

TEST_F(DriverSirc, EachKindWritesValidatesAndSendsItsFile)
{
    for (const TTipo& t : TIPOS) {
        SCOPED_TRACE(t.raiz);
        // The three kinds share one fixture, so the check list, the requests and the folder are
        // cleared in each round; the exact counts below hold for one kind at a time. With the
        // folder removed, the driver has to create it again.
        m_Driver.InicializaSIRC();
        m_Progresso.linhas.clear();
        m_Peer->pedidos.clear();
        QDir(Transmitir()).removeRecursively();
        AdicionaRegistros(t.tipo);
        const QString nome = QStringLiteral("SIRC_INC_%1_01_03_2021_A_10_03_2021.xml").arg(t.tipo);
        // On a failure the first message shown is printed; value(0) gives an empty one when there
        // is none.
        ASSERT_TRUE(Gera(t.tipo, nome)) << Gravador().mensagens.value(0).texto.toStdString();
        EXPECT_EQ(m_Driver.Desfecho(), TDesfechoSIRC::Enviado);
        EXPECT_TRUE(Gravador().mensagens.isEmpty());

        EXPECT_EQ(m_Driver.FARQUIVO, Transmitir() + nome);
        QFile f(Transmitir() + nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const TNoXml raiz = LeMovimentoSIRC(bytes);
        EXPECT_EQ(raiz.nome, t.raiz);
        // One version element and the two records. The assertion stops the test here because the
        // lines below index the children.
        ASSERT_EQ(raiz.filhos.size(), 3u);
        EXPECT_EQ(raiz.filhos[0].nome, t.versao);
        EXPECT_EQ(raiz.filhos[0].texto, t.valorVersao);
        EXPECT_EQ(raiz.filhos[1].nome, t.registro);
        EXPECT_EQ(raiz.filhos[2].nome, t.registro);
        // Nothing else was left in the folder (no temporary of the save).
        EXPECT_EQ(QDir(Transmitir()).entryList(QDir::Files), QStringList{nome});

        const QString p = QString::fromUtf8(t.palavra);
        EXPECT_EQ(Linhas(), (QStringList{
                                "[x] Gerando XML de Registro de " + p,
                                "[x] Gravando XML de Registro de " + p,
                                "[x] Validando XML de Registro de " + p,
                                "[x] Arquivo XML de Registro de " + p + " validado com sucesso",
                                "[x] Enviando arquivo ao SIRC - Web Service",
                            }));

        // Validation must come first and sending second, as the two indexes below assume.
        ASSERT_EQ(m_Peer->pedidos.size(), 2u);
        const TPedidoLido& v = m_Peer->pedidos[0];
        const TPedidoLido& e = m_Peer->pedidos[1];
        EXPECT_EQ(v.defeito, QString());
        EXPECT_EQ(e.defeito, QString());
        EXPECT_EQ(v.operacao, t.validar);
        EXPECT_EQ(e.operacao, t.enviar);
        EXPECT_EQ(v.cns, "123456");
        EXPECT_EQ(e.cns, "123456");
        // The validation user is not set by this fixture, while the clerk's is. Checking user and
        // password on both calls catches an exchange of the two pairs.
        EXPECT_EQ(v.usuario, "907185");
        EXPECT_EQ(v.senha, SENHA_VALIDACAO);
        EXPECT_EQ(e.usuario, "12345678909");
        EXPECT_EQ(e.senha, SENHA_ESCRIVAO);
        // Both calls are compared with the bytes on disk, so what is validated, what is sent and
        // what is kept must be the same markup.
        EXPECT_EQ(v.conteudo, SemDeclaracao(bytes));
        EXPECT_EQ(e.conteudo, SemDeclaracao(bytes));
        // The closing bracket right after the name means that the content starts at the root
        // element and that the root carries no attributes.
        EXPECT_TRUE(v.conteudo.startsWith(QStringLiteral("<") + t.raiz + ">"));
    }
}

// Needs no fixture, since LeResultadoSIRC works only on the answer's text and the message it
// fills.
TEST(ResultadoSirc, OnlyAnswersWhoseEveryRecordSaysTrueSucceed)
{
    // Two refused records with the word in different case. The entity in the second message must
    // come out as a plain ampersand.
    const QString falhou = Secao("MAT-2", "False", "Data de registro inválida") + Secao("MAT-3", "FALSE", "CPF &amp; nome");
    // One record that is not "true" refuses the whole answer, and the message lists only the
    // refused ones. A missing operacaoSucesso counts as a refusal, an unknown word is quoted when
    // the record brings no message, and the section's name inside a text does not count as a
    // section.
    const struct {
        const char* caso;
        QString resposta;
        bool aceito;
        QString mensagem;  // "*" + text: the message contains it
    } casos[] = {
        {"all true", TUDO_CERTO, true, QString()},
        {"False and FALSE", Secao("MAT-1", "true", "Ok") + falhou, false,
         "Registros com erro:\r\nMatrícula: MAT-2\r\nData de registro inválida\r\n\r\n"
         "Matrícula: MAT-3\r\nCPF & nome\r\n\r\n"},
        {"another text", Secao("MAT-4", "talvez", ""), false,
         "Registros com erro:\r\nMatrícula: MAT-4\r\nO SIRC não aceitou o registro (talvez).\r\n\r\n"},
        {"no operacaoSucesso",
         QStringLiteral("<resultadoInclusaoRegistroCivil><matriculaFormatada>MAT-5</matriculaFormatada>"
                        "<mensagem>Em análise</mensagem></resultadoInclusaoRegistroCivil>") +
             Secao("MAT-6", "true", "Ok"),
         false, "Registros com erro:\r\nMatrícula: MAT-5\r\nEm análise\r\n\r\n"},
        {"no section", QStringLiteral("<erro>Layout não suportado</erro>"), false,
         "*Resposta do SIRC:\r\n<erro>Layout não suportado</erro>"},
        {"name only in a text", QStringLiteral("<erro>resultadoInclusaoRegistroCivil ausente</erro>"), false,
         "*O SIRC não devolveu o resultado dos registros"},
        {"empty", QStringLiteral("  "), false, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Starts with a leftover text, so that a call which does not overwrite it is noticed, also
        // in the accepted and the empty cases, where the message must end up empty.
        QString mensagem = QStringLiteral("anterior");
        EXPECT_EQ(LeResultadoSIRC(c.resposta, mensagem), c.aceito);
        // The star is only a marker of this table; mid(1) drops it before the search.
        if (c.mensagem.startsWith('*'))
            EXPECT_TRUE(mensagem.contains(c.mensagem.mid(1))) << mensagem.toStdString();
        else
            EXPECT_EQ(mensagem, c.mensagem);
    }
}

TEST_F(DriverSirc, ARefusedOrFailedValidationSendsNothing)
{
    // A failed call raises an error and shows nothing, while an answer that refuses makes the run
    // return false and shows a message. The blank answer has both columns empty: the run returns
    // false without any message.
    const struct {
        const char* caso;
        TModoPeer modo;
        QString resultado;
        const char* erro;       // of the error raised; empty: the run answers false
        const char* mensagem;   // of the message the driver shows; empty: none
    } casos[] = {
        {"record refused", TModoPeer::Resultado, Secao("MAT-9", "FALSE", "Termo repetido"), "",
         "Registros com erro:\r\nMatrícula: MAT-9\r\nTermo repetido"},
        {"no section", TModoPeer::Resultado, QStringLiteral("<ok/>"), "", "Resposta do SIRC:\r\n<ok/>"},
        {"empty answer", TModoPeer::Resultado, QString(), "", ""},
        {"Fault with HTTP 500", TModoPeer::Falha500, QString(), "CNS não habilitado", ""},
        {"HTTP 404", TModoPeer::NaoEncontrado, QString(), "código 404", ""},
        {"never answers", TModoPeer::Mudo, QString(), "pode ter chegado ao SIRC", ""},
        {"closes the connection", TModoPeer::Fecha, QString(), "Não foi possível acessar", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The peer's behaviour is chosen when it is built, so each case has its own, and the
        // stored address must follow it.
        TPeerSoap peer(c.modo, c.resultado);
        Grava(C::SIRC_ENDERECO, peer.Endereco());
        Gravador().Limpa();
        m_Progresso.linhas.clear();
        m_Driver.InicializaSIRC();
        AdicionaRegistros(SIRC_OBITO);
        // The name carries the mode's number, so the three cases that use Resultado save over the
        // same file.
        const QString nome = QStringLiteral("SIRC_INC_OBITO_%1.xml").arg(int(c.modo));
        if (*c.erro) {
            try {
                Gera(SIRC_OBITO, nome);
                // Reached only when the run returns normally; the error expected here would have
                // skipped it.
                ADD_FAILURE() << "no error raised";
            } catch (const ESIRC& e) {
                EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.erro))) << e.what();
            }
        } else {
            EXPECT_FALSE(Gera(SIRC_OBITO, nome));
            // Generating, saving, validating and the line with the outcome. On a refusal that
            // fourth line says "com erros" instead of success, and it is ticked too.
            ASSERT_GE(m_Progresso.linhas.size(), 4u);
            EXPECT_EQ(Linhas().last(), "[x] Arquivo XML de Registro de Óbito com erros");
        }
        EXPECT_EQ(m_Driver.Desfecho(), TDesfechoSIRC::Nenhum);
        // A single request, also after a timeout or a closed connection: the validation is not
        // repeated and the sending is not begun.
        ASSERT_EQ(peer.pedidos.size(), 1u);
        EXPECT_EQ(peer.pedidos[0].operacao, "validarMovimentoObito");
        // The file stays waiting in its folder.
        EXPECT_TRUE(QFile::exists(Transmitir() + nome));
        if (*c.mensagem) {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_TRUE(Gravador().mensagens[0].texto.contains(QString::fromUtf8(c.mensagem)))
                << Gravador().mensagens[0].texto.toStdString();
            // Compares all the bits of MSG_ERRO, and lets the message carry other flags as well.
            EXPECT_EQ(Gravador().mensagens[0].flags & MSG_ERRO, MSG_ERRO);
        } else {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        }
    }
}

TEST_F(DriverSirc, ASendingThatRefusesARecordFailsAndLeavesItsLineOpen)
{
    // Overrides the answer of the sending alone. The validation still gets the peer's usual
    // answer, so the run passes it and fails only at the last step.
    m_Peer->porOperacao["enviarMovimentoCasamento"] = Secao("MAT-7", "False", "Cônjuge sem CPF");
    AdicionaRegistros(SIRC_CASAMENTO);
    EXPECT_FALSE(Gera(SIRC_CASAMENTO, QStringLiteral("SIRC_INC_CASAMENTO.xml")));
    // The outcome stays Nenhum although the validation had passed: a refused sending is not
    // reported as Validado.
    EXPECT_EQ(m_Driver.Desfecho(), TDesfechoSIRC::Nenhum);
    EXPECT_EQ(Linhas().last(), "[ ] Enviando arquivo ao SIRC - Web Service");
    ASSERT_EQ(m_Peer->pedidos.size(), 2u);
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("Matrícula: MAT-7\r\nCônjuge sem CPF"));
}

TEST_F(DriverSirc, TestModeValidatesAndSendsNothing)
{
    AdicionaRegistros(SIRC_NASCIMENTO);
    // The run returns true without having sent anything, so only Desfecho() tells Validado from
    // Enviado. The sending line is added, as the fifth, but stays open.
    EXPECT_TRUE(Gera(SIRC_NASCIMENTO, QStringLiteral("SIRC_INC_NASCIMENTO.xml"), true));
    EXPECT_EQ(m_Driver.Desfecho(), TDesfechoSIRC::Validado);
    ASSERT_EQ(m_Peer->pedidos.size(), 1u);
    EXPECT_EQ(m_Peer->pedidos[0].operacao, "validarMovimentoNascimento");
    EXPECT_EQ(m_Peer->pedidos[0].usuario, "907185");
    EXPECT_EQ(Linhas().last(), "[ ] Enviando arquivo ao SIRC - Web Service");
    EXPECT_EQ(Linhas().size(), 5);
}

TEST_F(DriverSirc, ACallCanBeCancelledAndIsNotFollowedByTheSending)
{
    // A peer that never answers, together with the long limit below, leaves the cancellation as
    // what ends the wait.
    TPeerSoap mudo(TModoPeer::Mudo);
    Grava(C::SIRC_ENDERECO, mudo.Endereco());
    Grava(C::SIRC_TEMPO_LIMITE, "60");
    AdicionaRegistros(SIRC_NASCIMENTO);
    // The timer belongs to this thread, so it can fire only if the driver keeps handling events
    // while it waits. Gera blocks until then, which is why the timer is set first.
    QTimer::singleShot(300, &m_Progresso.cancelamento, &TCancelamentoHttp::Cancela);
    try {
        Gera(SIRC_NASCIMENTO, QStringLiteral("SIRC_INC_NASCIMENTO.xml"));
        ADD_FAILURE() << "no error raised";
    } catch (const ESIRC& e) {
        // The error must say that the call was cancelled and also that it may have arrived: the
        // peer had already read the request, as the count below shows.
        EXPECT_TRUE(e.Mensagem().contains("cancelada")) << e.what();
        EXPECT_TRUE(e.Mensagem().contains("pode ter chegado ao SIRC")) << e.what();
    }
    EXPECT_EQ(mudo.pedidos.size(), 1u);
    EXPECT_EQ(Linhas().last(), "[ ] Validando XML de Registro de Nascimento");
}

TEST_F(DriverSirc, ARunStopsBeforeWritingWhenASettingIsMissingOrRefused)
{
    const struct {
        const TItemConfiguracao* item;
        QString valor;
        const char* mensagem;
    } casos[] = {
        {&C::SIRC_ENDERECO, QString(), "não informada: ENDERECO"},
        {&C::SIRC_NAMESPACE, QString(), "não informada: NAMESPACE"},
        {&C::SIRC_SENHA_VALIDACAO, QString(), "não informada: SENHA_VALIDACAO"},
        {&C::SIRC_ENDERECO, QStringLiteral("http://192.0.2.7/SircWs/Movimento"), "recusado"},
    };
    // Added once for all the cases, because each run is expected to stop before it writes a file.
    AdicionaRegistros(SIRC_NASCIMENTO);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The three settings are put back in each round and then one is spoiled, so the message
        // can come only from the case's own item.
        Grava(C::SIRC_ENDERECO, m_Peer->Endereco());
        Grava(C::SIRC_NAMESPACE, NS);
        Grava(C::SIRC_SENHA_VALIDACAO, CodificaTexto(SENHA_VALIDACAO, TInfoConexao::ChaveTextosGuardados()));
        Grava(*c.item, c.valor);
        // The same text must be available without starting a run, through the static check, and
        // then as the error of the run itself.
        EXPECT_TRUE(TSIRC_ZUZADADI::ConfiguracaoPendente().contains(QString::fromUtf8(c.mensagem)));
        try {
            Gera(SIRC_NASCIMENTO, QStringLiteral("SIRC_INC_NASCIMENTO.xml"));
            ADD_FAILURE() << "no error raised";
        } catch (const ESIRC& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem))) << e.what();
        }
        // The stop comes before the first progress line and before any folder is created.
        EXPECT_TRUE(m_Progresso.linhas.empty());
        EXPECT_FALSE(QDir(m_Pasta.path() + "/SIRC").exists());
    }
    EXPECT_TRUE(m_Peer->pedidos.empty());
}

TEST_F(DriverSirc, AnUntrustedCertificateOrABadCnsOrAnUnsavableFileStopsTheRun)
{
    AdicionaRegistros(SIRC_NASCIMENTO);
    // Gives back the error's text, or a fixed text when none is raised, which then fails the
    // search for the expected words. It calls the driver directly because Gera always passes the
    // same registry number.
    const auto erro = [&](const QString& p_Cns) {
        try {
            m_Driver.GeraArquivoSIRC_Nascimento_XML(QStringLiteral("SIRC_X.xml"), p_Cns, false, m_Progresso);
        } catch (const ESIRC& e) {
            return e.Mensagem();
        }
        return QStringLiteral("no error raised");
    };
    // The letter in the number is refused before anything is written, so the folder does not exist
    // yet.
    EXPECT_TRUE(erro(QStringLiteral("12A456")).contains("não é um número"));
    EXPECT_FALSE(QDir(m_Pasta.path() + "/SIRC").exists());

    // A file that stands where the folder should be: no half file anywhere.
    ASSERT_TRUE(QDir(m_Pasta.path()).mkpath("SIRC/REGISTRO"));
    QFile bloqueio(m_Pasta.path() + "/SIRC/REGISTRO/A_TRANSMITIR");
    // An empty file under the folder's name keeps the driver from creating the folder, so the save
    // has to fail.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_TRUE(erro(QStringLiteral("123456")).contains("Não foi possível gravar o arquivo do SIRC"));
    // Only the blocking file may be listed; a temporary left beside it by the failed save would
    // show here.
    EXPECT_EQ(QDir(m_Pasta.path() + "/SIRC/REGISTRO").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"A_TRANSMITIR"});
    EXPECT_TRUE(m_Peer->pedidos.empty());
    // Frees the name, so that the next run can save its file and get as far as the connection.
    ASSERT_TRUE(QFile::remove(bloqueio.fileName()));

    QTemporaryDir certificados;
    ASSERT_TRUE(certificados.isValid());
    const QString chave = certificados.filePath("chave.pem"), certificado = certificados.filePath("cert.pem");
    // The key comes first here, but the server below takes the certificate first and then the key.
    ASSERT_TRUE(ServidorLocal::GeraCertificado(chave, certificado));
    TServidorCepTeste https({QStringLiteral("--tls"), certificado, chave});
    ASSERT_GT(https.Porta(), 0);
    Grava(C::SIRC_ENDERECO, QStringLiteral("https://127.0.0.1:%1/SircWs/Movimento").arg(https.Porta()));
    const QString tls = erro(QStringLiteral("123456"));
    // The certificate was made on the spot, and the run must end with an error that names SSL.
    EXPECT_TRUE(tls.contains("SSL", Qt::CaseInsensitive)) << tls.toStdString();
}

TEST_F(DriverSirc, TheDailyLogNamesTheCallsButHoldsNoPasswordNorContent)
{
    TInfoConexao::LogAtivo = QStringLiteral("S");
    const QString log = CaminhoArquivoLog(QDate::currentDate());
    // Other processes may write to the day's log meanwhile: only what this
    // run added is read, and none of them writes these texts.
    const qint64 antes = QFileInfo(log).size();
    AdicionaRegistros(SIRC_NASCIMENTO);
    const bool enviado = Gera(SIRC_NASCIMENTO, QStringLiteral("SIRC_INC_NASCIMENTO_LOG.xml"));
    // Switched off before the assertions, since a failed one leaves the test at once and the
    // setting is static.
    TInfoConexao::LogAtivo = QStringLiteral("N");
    ASSERT_TRUE(enviado);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.seek(antes));
    // Latin-1 gives one character for each byte, whatever the log's encoding. The texts searched
    // below are plain ASCII, so they are found either way.
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains("enviarMovimentoNascimento do arquivo SIRC_INC_NASCIMENTO_LOG.xml")) << texto.toStdString();
    // Each fragment stops before the first character that escaping or encoding would change. "v4l"
    // would be found both in the clear password and in its XML form, where the ampersand is
    // written as an entity.
    EXPECT_FALSE(texto.contains("v4l")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("s3nh@")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Observa")) << texto.toStdString();
    // Part of the version element's name in all three kinds, so it would reveal logged markup even
    // if the record's texts were left out.
    EXPECT_FALSE(texto.contains("versaoLayout")) << texto.toStdString();
}

}  // namespace
