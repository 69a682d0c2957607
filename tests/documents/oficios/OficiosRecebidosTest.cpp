// Received letters and their pairs with sent letters on a real database:
// the date rules of a save, what the table and the view hold, and the
// pairing a letter form writes with its letter.
#include "core/data/FbCliente.h"
#include "tests/users/ImprimeTexto.h"
#include "documents/oficios/ConsultarOficioRec_Env.h"
#include "documents/oficios/Oficio_RelCTR.h"
#include "shell/forms/FrmConsulta.h"
#include "tests/documents/oficios/OficiosTeste.h"
#include "tests/registers/ComBancoRegistros.h"
#include "tests/support/EscolhaConsulta.h"

#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"

#include <QDialog>

#include <gtest/gtest.h>

using namespace OficiosTeste;
// Short names for the two look-up sides, passed to Oferecidos to say whether received or sent
// letters are listed.
constexpr auto tbOficioRec = TConsultarOficioRec_Env::tbOficioRec;
constexpr auto tbOficioEnv = TConsultarOficioRec_Env::tbOficioEnv;

namespace {

// The fixture fixes the day, records messages and answers the modal look-up in place of a user.
// GravaPar writes a pairing, Pares reads back what the table holds, and Oferecidos runs the
// look-up and leaves its outcome in the three fields below.
class OficiosRecebidosTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        TFrmConsulta::Registra();
        // The date cases hang on this day: 15 May is past, 18 May is already the future. Moving it
        // changes which cases are refused.
        DefineHoje(QDate(2024, 5, 17));
    }
    // The clock offset and the modal hook are global, so both are undone here before the base
    // class takes down the rest.
    void TearDown() override
    {
        VoltaRelogio();
        DefineExibeModal(nullptr);
        TTesteRegistros::TearDown();
    }
    QString UltimaMensagem() const
    {
        // No message gives an empty text, which compares equal to the empty message an accepted
        // case expects.
        return Gravador().mensagens.isEmpty() ? QString() : Gravador().mensagens.last().texto;
    }
    // The pairs, "env-rec" in order.
    QStringList Pares() const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, QStringLiteral("SELECT ID_OFICIO_ENV, ID_OFICIO_REC FROM OFICIO_REL ORDER BY 1, 2"));
        cmd.Abre();
        QStringList pares;
        while (cmd.Proximo())
            pares << QStringLiteral("%1-%2").arg(cmd.Valor(0).toInt()).arg(cmd.Valor(1).toInt());
        cmd.Fecha();
        return pares;
    }
    // Saves a letter form's pairing alone, in one script, as the form's save does after its letter.
    bool GravaPar(bool p_Enviada, bool p_Alteracao, int p_Oficio, int p_Escolhido, const QString& p_Numero)
    {
        // The script is shared by all models, so it is emptied first; otherwise statements queued
        // by an earlier step would be written with the pair.
        TModel::InicializaScript();
        // With p_Enviada true, p_Oficio is the sent letter and p_Escolhido the received one; with
        // false the roles swap. A p_Escolhido of 0 means that no letter is chosen, and p_Alteracao
        // tells a letter saved again from a new one.
        if (!TOficio_RelCTR::GeraScriptPareamento(p_Enviada, p_Alteracao, p_Oficio, p_Escolhido, p_Numero)) {
            // A refused pairing leaves nothing queued for the next save.
            TModel::InicializaScript();
            return false;
        }
        // No statements means there is nothing to change, which counts as success without going to
        // the database.
        if (TModel::RetornaScript().isEmpty())
            return true;
        return TModel::GravaScriptNoBanco();
    }
    // The letters of the correspondent each look-up offers, by their numbers.
    QStringList Oferecidos(TConsultarOficioRec_Env::TTabela p_Tabela, int p_Correspondente, const QString& p_Escolher = QString())
    {
        QStringList oferecidos;
        // The hook stands in for the user: it gets the dialog the look-up would show modally,
        // notes the title, picks the row and returns the dialog's result. It captures locals by
        // reference, so it must be removed before this method returns.
        DefineExibeModal([&](QDialog& p_Janela) {
            auto* consulta = qobject_cast<TFrmConsulta*>(&p_Janela);
            if (!consulta)
                return int(QDialog::Rejected);
            m_Titulo = consulta->windowTitle();
            oferecidos = EscolheNaConsulta(*consulta, p_Escolher);
            // The form's tag of 1 marks a choice made; with another value the look-up ends as
            // cancelled.
            return Tag(consulta) == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        // Starting from a new object keeps an earlier choice from showing through, so a look-up
        // without a choice can be checked by CODOFICIO being 0.
        m_Escolha = TConsultarOficioRec_Env();
        m_Escolheu = m_Escolha.ConsultaOficiosDoAcervo(p_Tabela, p_Correspondente);
        DefineExibeModal(nullptr);
        return oferecidos;
    }
    // Outcome of the latest Oferecidos call: the chosen letter, whether one was chosen, and the
    // window title. The next call replaces the choice, so check these before calling again.
    TConsultarOficioRec_Env m_Escolha;
    bool m_Escolheu = false;
    QString m_Titulo;
};

// Only PodeGravar is exercised, so none of these letters reaches the table. Each refused case
// breaks one rule and expects that rule's message.
TEST_F(OficiosRecebidosTest, RegrasDasDatasAoGravar)
{
    const int rd = Correspondente(QStringLiteral("JUÍZO DA 2ª VARA"));
    // The limits are inclusive: received on 15 May with a deadline of 15 May passes, while a
    // deadline of 14 May is refused. The letter's own date may not pass the receipt, nor may
    // either date pass today, 17 May.
    const struct Caso {
        const char* nome;
        TDateTime data, recebido, prazo;
        const char* possuiPrazo;
        const char* mensagem;  // empty: accepted
    } casos[] = {
        {"prazo no dia do recebimento", D(10, 5, 2024), D(15, 5, 2024), D(15, 5, 2024), "S", ""},
        {"prazo na véspera do recebimento", D(10, 5, 2024), D(15, 5, 2024), D(14, 5, 2024), "S",
         "Data do recebimento do Ofício é maior que a data do prazo final."},
        {"prazo no futuro", D(10, 5, 2024), D(15, 5, 2024), D(30, 6, 2024), "S", ""},
        {"ofício depois de hoje", D(18, 5, 2024), D(18, 5, 2024), D(30, 6, 2024), "S",
         "Data do Ofício é maior que a data atual."},
        {"recebimento depois de hoje", D(10, 5, 2024), D(18, 5, 2024), D(30, 6, 2024), "S",
         "Data de recebimento do Ofício é maior que a data atual."},
        {"ofício depois do recebimento", D(16, 5, 2024), D(15, 5, 2024), D(30, 6, 2024), "S",
         "Data do Ofício é maior que a data de recebimento do Ofício."},
        {"sem data do ofício", TDateTime(), D(15, 5, 2024), D(30, 6, 2024), "S",
         "Data do Ofício não informada ou não é uma data válida."},
        {"sem recebimento", D(10, 5, 2024), TDateTime(), D(30, 6, 2024), "S",
         "Data de recebimento do Ofício não informada ou não é uma data válida."},
        {"com prazo sem data final", D(10, 5, 2024), D(15, 5, 2024), TDateTime(), "S",
         "Informe a data final do prazo para resposta."},
        {"sem prazo descarta a data digitada", D(10, 5, 2024), D(15, 5, 2024), D(14, 5, 2024), "N", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages of the previous case would otherwise be taken for this one's.
        Gravador().Limpa();
        auto r = NovoRecebido(rd, QStringLiteral("12/2024"));
        r->DATA = c.data;
        r->DATA_RECEBIDO = c.recebido;
        r->DATA_PRAZO = c.prazo;
        r->POSSUI_PRAZO = QString::fromLatin1(c.possuiPrazo);
        const bool aceito = r->PodeGravar(TModel::OP_INSERIR);
        // An empty expected message starts with the terminating zero, so this reads as "accepted
        // exactly when no message is expected".
        EXPECT_EQ(aceito, *c.mensagem == 0);
        EXPECT_EQ(UltimaMensagem(), QString::fromUtf8(c.mensagem));
        if (!aceito) {
            EXPECT_EQ(Gravador().mensagens.last().numero, 0);
        }
        // PodeGravar also changes the object. Without a deadline the typed 14 May, which would be
        // refused as earlier than the receipt, is reset to 0 and the column is listed to be
        // written as null.
        if (c.possuiPrazo[0] == 'N') {
            EXPECT_EQ(r->DATA_PRAZO.Valor(), 0);
            EXPECT_TRUE(r->LISTA_NULOS.contains(QStringLiteral("DATA_PRAZO")));
        }
    }
    // A deletion is never refused.
    auto r = NovoRecebido(rd, QStringLiteral("12/2024"));
    // This date is far beyond today and would stop an insertion, so acceptance shows that the date
    // rules are not applied to OP_EXCLUIR.
    r->DATA = D(1, 1, 2030);
    EXPECT_TRUE(r->PodeGravar(TModel::OP_EXCLUIR));
}

// Follows one letter from the object to the table, the view and back, with values that must be
// tidied on the way.
TEST_F(OficiosRecebidosTest, GravadoComNulosEVisaoSemPar)
{
    const int rd = Correspondente(QStringLiteral("JUÍZO DA 2ª VARA"));
    // The outer spaces must be gone in the stored number, while the text between them stays as
    // typed.
    auto r = NovoRecebido(rd, QStringLiteral("  345/2024-TJ  "));
    r->TIPOREG = QStringLiteral("*");
    // NovoRecebido fills in a deadline of 20 May; "N" must make the save store null in its place.
    r->POSSUI_PRAZO = QStringLiteral("N");
    r->NOMECONTATO = QStringLiteral("   ");
    ASSERT_TRUE(Salva(*r));
    EXPECT_EQ(Linha(QStringLiteral("SELECT NUM_OFICIO_TERC, TIPOREG, NOMECONTATO, POSSUI_PRAZO, DATA_PRAZO, DATA_RECEBIDO "
                                   "FROM OFICIO_REC WHERE ID_OFICIO_REC = %1")
                        .arg(r->ID_OFICIO_REC)),
              QStringLiteral("345/2024-TJ|<nulo>|<nulo>|N|<nulo>|2024-05-15"));
    // A letter without a pair must still come out of the view, with the sent number null. The type
    // name is null too, since "*" was stored as null.
    EXPECT_EQ(Linha(QStringLiteral("SELECT REMETENTE, NUM_OFICIO_CART, NOMETIPOREG FROM VW_CONSULTA_OFICIO_REC WHERE "
                                   "ID_OFICIO_REC = %1")
                        .arg(r->ID_OFICIO_REC)),
              QStringLiteral("JUÍZO DA 2ª VARA|<nulo>|<nulo>"));

    // The object reads back; a new one starts with a deadline.
    auto lido = TOficio_RecCTR::CarregaObjeto(QString::number(r->ID_OFICIO_REC));
    EXPECT_EQ(lido->NUM_OFICIO_TERC, QStringLiteral("345/2024-TJ"));
    EXPECT_EQ(lido->DATA, D(10, 5, 2024));
    EXPECT_TRUE(lido->DATA_PRAZO.Vazia());
    auto novo = TOficio_RecCTR::NovoRegistro();
    EXPECT_EQ(novo->POSSUI_PRAZO, QStringLiteral("S"));
    // A new record already proposes the key after the last one stored.
    EXPECT_EQ(novo->ID_OFICIO_REC, r->ID_OFICIO_REC + 1);
    EXPECT_TRUE(novo->DATA.Vazia());
}

// The steps build on each other: each one starts from the pairs the previous one left, so their
// order matters.
TEST_F(OficiosRecebidosTest, ParesGravadosComACarta)
{
    const int rd = Correspondente(QStringLiteral("JUÍZO DA 2ª VARA"));
    const int outro = Correspondente(QStringLiteral("CARTÓRIO DE PAZ"));
    const int modelo = Modelo();
    // env1 is dated a day before env2, and they take the numbers 0001/2024 and 0002/2024. The last
    // check relies on both.
    const int env1 = Enviado(rd, modelo, D(9, 5, 2024)), env2 = Enviado(rd, modelo), envOutro = Enviado(outro, modelo);
    const int rec1 = Recebido(rd, QStringLiteral("R-1")), rec2 = Recebido(rd, QStringLiteral("R-2"));
    const int recOutro = Recebido(outro, QStringLiteral("R-OUTRO"));
    // This pair belongs to another correspondent and is the control: it must survive every later
    // step untouched.
    ASSERT_TRUE(GravaPar(true, false, envOutro, recOutro, QStringLiteral("R-OUTRO")));
    const QStringList inicial = Pares();

    // An unpaired letter saved unchanged leaves the pairs as they were.
    ASSERT_TRUE(GravaPar(true, true, env1, 0, QString()));
    ASSERT_TRUE(GravaPar(false, true, rec1, 0, QString()));
    EXPECT_EQ(Pares(), inicial);

    // A new sent letter answering rec1; the numbers come back both ways.
    ASSERT_TRUE(GravaPar(true, false, env1, rec1, QStringLiteral("R-1")));
    int chave = 0;
    QString numero;
    TOficio_RelCTR::RetornaNumeroOficioRec(env1, chave, numero);
    EXPECT_EQ(chave, rec1);
    EXPECT_EQ(numero, QStringLiteral("R-1"));
    // Cleared so that the key from the first query cannot pass for the answer of the second.
    chave = 0;
    TOficio_RelCTR::RetornaNumeroOficioEnv(rec1, chave, numero);
    EXPECT_EQ(chave, env1);
    EXPECT_EQ(numero, QStringLiteral("0001/2024"));
    // Saved unchanged, the same pair is written again.
    ASSERT_TRUE(GravaPar(true, true, env1, rec1, QStringLiteral("R-1")));
    QStringList comPar = inicial + QStringList{QStringLiteral("%1-%2").arg(env1).arg(rec1)};
    // The new pair is appended last but may belong before the initial one, and Pares returns them
    // in key order.
    comPar.sort();
    EXPECT_EQ(Pares(), comPar);

    // rec1 moved to env2 from the received-letter form: one pair, and env1 is free again.
    ASSERT_TRUE(GravaPar(false, true, rec1, env2, QStringLiteral("0002/2024")));
    QStringList esperado = inicial;
    esperado << QStringLiteral("%1-%2").arg(env2).arg(rec1);
    esperado.sort();
    EXPECT_EQ(Pares(), esperado);
    // Both variables still hold the previous answer, so this also shows that a letter without a
    // pair overwrites them with 0 and an empty text.
    TOficio_RelCTR::RetornaNumeroOficioRec(env1, chave, numero);
    EXPECT_EQ(chave, 0);
    EXPECT_EQ(numero, QString());
    // A leftover second pair could repeat the letter in the view; one row is expected.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM VW_CONSULTA_OFICIO_ENV WHERE ID_OFICIO_ENV = %1").arg(env2)).toInt(), 1);

    // The database refuses a second pair for a letter.
    TModel::InicializaScript();
    // The pair is queued directly, going round GeraScriptPareamento. Inserir accepts it and only
    // running the script fails, so the refusal comes from the database.
    TOficio_RelCTR segundo;
    segundo.ID_OFICIO_ENV = env2;
    segundo.ID_OFICIO_REC = rec2;
    ASSERT_TRUE(TModel::Inserir(segundo));
    EXPECT_FALSE(TModel::GravaScriptNoBanco());
    EXPECT_EQ(Pares(), esperado);

    // Clearing the field removes the pair; both letters are offered again.
    ASSERT_TRUE(GravaPar(true, true, env2, 0, QString()));
    EXPECT_EQ(Pares(), inicial);
    QStringList recebidos = Oferecidos(tbOficioRec, rd);
    // Both received letters carry the same dates, so they are compared without regard to the order
    // listed.
    recebidos.sort();
    EXPECT_EQ(recebidos, (QStringList{QStringLiteral("R-1"), QStringLiteral("R-2")}));
    // Here the order is part of the check: the letter of 10 May comes before the one of 9 May.
    EXPECT_EQ(Oferecidos(tbOficioEnv, rd), (QStringList{QStringLiteral("0002/2024"), QStringLiteral("0001/2024")}));
}

TEST_F(OficiosRecebidosTest, ConsultaDosOficiosSemParDoCorrespondente)
{
    const int rd = Correspondente(QStringLiteral("JUÍZO DA 2ª VARA"));
    const int outro = Correspondente(QStringLiteral("CARTÓRIO DE PAZ"));
    const int modelo = Modelo();
    const int env1 = Enviado(rd, modelo);
    // This letter and R-OUTRO below exist only to be left out of the lists for the first
    // correspondent.
    Enviado(outro, modelo);
    auto r = NovoRecebido(rd, QStringLiteral("R-9"));
    r->NOMECONTATO = QStringLiteral("DR. JOÃO");
    r->CARGOCONTATO = QStringLiteral("JUIZ");
    r->NOME = QStringLiteral("MARIA DA SILVA");
    r->TIPOREG = QStringLiteral("N");
    ASSERT_TRUE(Salva(*r));
    Recebido(outro, QStringLiteral("R-OUTRO"));

    // The sent-letter form looks among the received letters of its recipient.
    EXPECT_EQ(Oferecidos(tbOficioRec, rd, QStringLiteral("R-9")), QStringList{QStringLiteral("R-9")});
    EXPECT_EQ(m_Titulo, QStringLiteral("Consulta - Registros Ofícios"));
    ASSERT_TRUE(m_Escolheu);
    // The chosen row is carried into m_Escolha, with the contact and registry data that the letter
    // form can take from it.
    EXPECT_EQ(m_Escolha.NUM_OFICIO, QStringLiteral("R-9"));
    EXPECT_EQ(m_Escolha.CODOFICIO, r->ID_OFICIO_REC);
    EXPECT_EQ(m_Escolha.NOME_REM_DEST, QStringLiteral("JUÍZO DA 2ª VARA"));
    EXPECT_EQ(m_Escolha.DATAOFICIO, D(10, 5, 2024));
    EXPECT_EQ(QStringList({m_Escolha.NOMECONTATO, m_Escolha.CARGOCONTATO, m_Escolha.NOME, m_Escolha.TIPOREG}),
              QStringList({QStringLiteral("DR. JOÃO"), QStringLiteral("JUIZ"), QStringLiteral("MARIA DA SILVA"),
                           QStringLiteral("N")}));

    // The received-letter form looks among the sent letters of its sender.
    EXPECT_EQ(Oferecidos(tbOficioEnv, rd, QStringLiteral("0001/2024")), QStringList{QStringLiteral("0001/2024")});
    ASSERT_TRUE(m_Escolheu);
    // The same field now holds a sent letter's key: the meaning of CODOFICIO follows the table
    // asked for.
    EXPECT_EQ(m_Escolha.CODOFICIO, env1);

    // A paired letter is no longer offered; closing an empty look-up chooses nothing.
    ASSERT_TRUE(GravaPar(true, false, env1, r->ID_OFICIO_REC, QStringLiteral("R-9")));
    // R-9 is asked for again but is no longer listed, so no row can be picked and the look-up ends
    // as cancelled.
    EXPECT_EQ(Oferecidos(tbOficioRec, rd, QStringLiteral("R-9")), QStringList());
    EXPECT_FALSE(m_Escolheu);
    EXPECT_EQ(m_Escolha.CODOFICIO, 0);
}

}  // namespace
