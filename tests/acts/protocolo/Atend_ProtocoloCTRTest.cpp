/*
 * Checks the protocol controller against rows stored in a test database: validating a protocol
 * number for a certificate, saving and altering a protocol, and changing its status. Rows go in
 * either through plain SQL or through the model's script, and results are read back with Escalar,
 * so what counts is the stored value. Supervisor releases are simulated: m_Libera sets the answer
 * before the call, and m_Pedidos holds the requests that were made. Messages end up in the
 * Gravador() recorder. Both recorders gather entries across calls, so loops empty them before
 * every pass.
 */
#include "acts/protocolo/Atend_ProtocoloCTR.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <gtest/gtest.h>

namespace {

class Atend_ProtocoloCTRTest : public TTesteAtosComBanco {
protected:
    // The base SetUp runs first, then releases 45 and 48 are switched on. Validation of a protocol
    // in attendance asks for 45, and altering a stored protocol asks for 48.
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        PedeSupervisor(45);
        PedeSupervisor(48);
    }
    // Inserts a bare protocol row with ORIGEM fixed at 'B' and no applicant or name. The type and
    // status are quoted inside the SQL and read as Latin-1, so pass plain letters; book, page and
    // term go in as numbers, 0 meaning not informed.
    void Protocolo(int p_Codigo, const char* p_Tipo, const char* p_Status, int p_Livro, int p_Folha, int p_Termo) const
    {
        Sql(QStringLiteral("INSERT INTO ATEND_PROTOCOLO (CODATEND_PROT, TIPO, STATUS, LIVRO, FOLHA, TERMO, ORIGEM) "
                           "VALUES (%1, '%2', '%3', %4, %5, %6, 'B')")
                .arg(p_Codigo)
                .arg(QString::fromLatin1(p_Tipo), QString::fromLatin1(p_Status))
                .arg(p_Livro)
                .arg(p_Folha)
                .arg(p_Termo));
    }
};

// Table test of ValidaNumeroProtocolo. The seven rows cover the types R, N and O, the states A, F
// and E, and protocols with and without book, page and term.
TEST_F(Atend_ProtocoloCTRTest, ValidaNumeroProtocoloSobreOsProtocolosGravados)
{
    Protocolo(1, "R", "A", 3, 20, 150);
    Protocolo(2, "N", "A", 0, 0, 0);
    Protocolo(3, "O", "A", 0, 0, 0);
    Protocolo(4, "N", "A", 5, 10, 77);
    Protocolo(5, "N", "F", 0, 0, 0);
    Protocolo(6, "N", "E", 0, 0, 0);
    Protocolo(7, "N", "A", 5, 0, 0);
    // The pedido field has three meanings: nullptr expects no release request, an empty text
    // expects one request whose wording is not compared, and any other text must match the request
    // exactly. The expected status is filled even on most refusals, such as a wrong book, and is
    // empty just for an unknown number or number 0.
    struct Caso {
        const char* nome;
        int protocolo;
        const char* tipo;
        int livro, folha, termo;
        bool libera;
        bool valido;
        const char* status;
        const char* mensagem;
        const char* pedido;  // the release asked, if any
    } casos[] = {
        {"religioso serve ao casamento civil", 1, "C", 3, 20, 150, true, true, "A", "", nullptr},
        {"nascimento pedido para óbito", 2, "O", 0, 0, 0, true, false, "A",
         "Tipo de Registro do protocolo informado não corresponde a um Registro de Óbito", nullptr},
        {"livro 0 não testa livro, folha e termo", 3, "O", 9, 9, 9, true, true, "A", "", nullptr},
        {"livro diferente", 4, "N", 6, 10, 77, true, false, "A",
         "Livro informado no Protocolo não corresponde ao Livro do Registro.\r\nLivro deste Registro: 6\r\n"
         "Livro informado no Protocolo: 5", nullptr},
        {"folha diferente", 4, "N", 5, 11, 77, true, false, "A",
         "Folha informada no Protocolo não corresponde à Folha do Registro.\r\nFolha do Livro deste Registro: 11\r\n"
         "Folha do Livro informada no Protocolo: 10", nullptr},
        {"termo diferente", 4, "N", 5, 10, 78, true, false, "A",
         "Termo informado no Protocolo não corresponde ao Termo do Registro.\r\nTermo deste Registro: 78\r\n"
         "Termo informado no Protocolo: 77", nullptr},
        {"folha e termo 0 no protocolo", 7, "N", 5, 99, 99, true, true, "A", "", nullptr},
        {"finalizado", 5, "N", 0, 0, 0, true, false, "F", "Protocolo já está finalizado.", nullptr},
        {"em atendimento com liberação", 6, "N", 1, 2, 3, true, true, "E", "Protocolo já está em atendimento.",
         "0045|/IAUTORIZAR LANÇAR CERTIDÃO COM PROTOCOLO EM ANDAMENTO|/CNúmero do Protocolo: 6|"
         "/CCertidão: Registro de Nascimento Livro: 1 Fls:2 Termo: 3"},
        {"em atendimento sem liberação", 6, "N", 1, 2, 3, false, false, "E", "Protocolo já está em atendimento.", ""},
        {"inexistente", 99, "N", 0, 0, 0, true, false, "", "Número de Protocolo inexistente.", nullptr},
        {"sem número", 0, "N", 0, 0, 0, true, false, "", "Informe o número do Protocolo.", nullptr},
    };
    // A zero in the stored protocol switches a comparison off. Protocol 3 has book 0, so 9/9/9
    // passes; protocol 7 has book 5 but page and term 0, so 5/99/99 passes. Protocol 4 holds
    // 5/10/77, so 6/10/77 fails on the book, 5/11/77 on the page and 5/10/78 on the term.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        m_Pedidos.clear();
        // The answer must be set before the call, because the request is made inside
        // ValidaNumeroProtocolo. Protocol 6 passes with true and is refused with false, with the
        // same message both times.
        m_Libera = c.libera;
        QString status, mensagem;
        EXPECT_EQ(TAtend_ProtocoloCTR::ValidaNumeroProtocolo(c.protocolo, QString::fromLatin1(c.tipo), c.livro, c.folha,
                                                             c.termo, QStringLiteral("A"), status, mensagem),
                  c.valido);
        EXPECT_EQ(status, QString::fromLatin1(c.status));
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        if (c.pedido) {
            // ASSERT rather than EXPECT, since the next check reads index 0 and an empty list must
            // stop the test first.
            ASSERT_EQ(m_Pedidos.size(), 1);
            if (*c.pedido) {
                EXPECT_EQ(m_Pedidos[0], QString::fromUtf8(c.pedido));
            }
            ASSERT_EQ(Gravador().mensagens.size(), 1);  // shown at once
            EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Protocolo já está em atendimento."));
        } else {
            // Other refusals are handed back through the mensagem argument alone; showing them is
            // left to the caller.
            EXPECT_TRUE(m_Pedidos.isEmpty());
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        }
    }
}

// Follows one protocol from a new record through insertion to an alteration that is first denied
// and then released.
TEST_F(Atend_ProtocoloCTRTest, GravacaoAjustaOsTextosEAlteracaoPedeLiberacao48)
{
    // Set to 3 so that it differs from the 2 copies NovoRegistro proposes. The record is then
    // saved with NUM_VIAS 0, and the stored 3 shows that the office number replaces a zero at
    // saving time.
    TCartorio::NumViasProtocolo = 3;
    auto p = TAtend_ProtocoloCTR::NovoRegistro();
    EXPECT_EQ(p->CODATEND_PROT, 1);
    EXPECT_EQ(p->NUM_VIAS, 2);
    EXPECT_TRUE(p->HORARETIRA_IS_NULL);
    p->CODATEND_PROT = -1;
    p->SOLICITANTE = QStringLiteral("  JOSÉ   DA  SILVA ");
    p->NOME = QStringLiteral("MARIA  SOUZA");
    p->TELEFONE = QStringLiteral("88887777");
    p->NUM_VIAS = 0;
    p->TIPO = QStringLiteral("N");
    p->STATUS = QStringLiteral("A");
    // The hour is written as NULL through this flag, which the later check on HORARETIRA confirms.
    p->HORARETIRA_SET_NULL = true;
    // The script has to be started before Inserir adds to it, and GravaScriptNoBanco then runs it.
    // The alteration below repeats the same three steps.
    TModel::InicializaScript();
    ASSERT_TRUE(TModel::Inserir(*p));
    ASSERT_TRUE(TModel::GravaScriptNoBanco());
    // Saving trims the ends and reduces runs of blanks to one, so "  JOSÉ   DA  SILVA " is stored
    // as "JOSÉ DA SILVA". The eight-digit telephone gains a leading blank.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT SOLICITANTE || '|' || NOME || '|' || TELEFONE || '|' || NUM_VIAS || '|' || "
                                     "ORIGEM FROM ATEND_PROTOCOLO"))
                  .toString(),
              QStringLiteral("JOSÉ DA SILVA|MARIA SOUZA| 88887777|3|B"));
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT HORARETIRA FROM ATEND_PROTOCOLO")).isNull());
    EXPECT_TRUE(m_Pedidos.isEmpty());

    auto lido = TAtend_ProtocoloCTR::CarregaObjeto(QString::number(p->CODATEND_PROT));
    lido->NOME = QStringLiteral("MARIA SOUZA LIMA");
    // The denied pass must come first: it has to find the old name still stored, which the
    // released pass then overwrites.
    for (bool libera : {false, true}) {
        SCOPED_TRACE(libera);
        m_Libera = libera;
        m_Pedidos.clear();
        TModel::InicializaScript();
        // The && skips the write when Atualizar already refuses, so the expression is true exactly
        // when the alteration was accepted by both steps.
        EXPECT_EQ(TModel::Atualizar(*lido, nullptr) && TModel::GravaScriptNoBanco(), libera);
        EXPECT_EQ(m_Pedidos, QStringList{QStringLiteral("0048|/CProtocolo: %1 Solicitante: JOSÉ DA SILVA|/IAutorizar "
                                                        "alterar protocolo.")
                                             .arg(p->CODATEND_PROT)});
        EXPECT_EQ(Escalar(QStringLiteral("SELECT NOME FROM ATEND_PROTOCOLO")).toString(),
                  libera ? QStringLiteral("MARIA SOUZA LIMA") : QStringLiteral("MARIA SOUZA"));
    }
    // The number of copies is static and outlives this test, so it goes back to 0 for the tests
    // that follow.
    TCartorio::NumViasProtocolo = 0;
}

// The change of status is written at once, with no script started by the caller, and the return
// value tells whether the database took it.
TEST_F(Atend_ProtocoloCTRTest, MudaStatus)
{
    Protocolo(1, "N", "A", 0, 0, 0);
    ASSERT_TRUE(TAtend_ProtocoloCTR::MudaStatusProtocolo(1, QStringLiteral("E")));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT STATUS FROM ATEND_PROTOCOLO")).toString(), QStringLiteral("E"));
    // A status the column cannot hold: the database's text is shown and nothing changes.
    EXPECT_FALSE(TAtend_ProtocoloCTR::MudaStatusProtocolo(1, QStringLiteral("XYZ")));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT STATUS FROM ATEND_PROTOCOLO")).toString(), QStringLiteral("E"));
    EXPECT_FALSE(Gravador().mensagens.isEmpty());
}

}  // namespace
