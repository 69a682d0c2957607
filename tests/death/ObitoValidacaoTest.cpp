// The death entry's rules: numbering per book kind, the typed-numbering
// bound, the duplicate probes, the validation before a save, the supervisor
// releases, the registry number, the situation change and the print guard.
#include "tests/death/ObitoTeste.h"

#include "core/base/Matricula.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "entries/comum/RegrasRegistroCivil.h"

namespace {

// The registry number of an entry of that book kind built, then stored in its row.
QString MatriculaGravada(const QString& p_Natimorto, TDateTime p_Data, int p_Localidade, int p_Livro, int p_Folha,
                         int p_Termo, int p_Codigo)
{
    const TEspecieRegistro& e = TObitoCTR::Especie(p_Natimorto);
    const QString m = RegrasRegistroCivil::MontaMatriculaRegistro(e, p_Data, p_Localidade, p_Livro, p_Folha, p_Termo);
    // Also reached with an empty number, as in the last check of the registry number test, where
    // locality 0 yields no number.
    RegrasRegistroCivil::GravaMatriculaRegistro(e, p_Codigo, m);
    return m;
}

// Adds a scripted supervisor to the common fixture. Liberacoes installs a handler that receives
// the release window in place of a person and returns its result; the handler stays in force until
// the next call replaces it, so a test calls it again whenever the answer should change.
class ObitoValidacaoTest : public TTesteObito {
protected:
    // The release window answered by a supervisor (granted) or closed.
    void Liberacoes(bool p_Concede)
    {
        m_Modal = [this, p_Concede](QDialog& p_J) {
            // The cast is unchecked, so the release window must be the only modal dialog opened
            // while this handler is installed.
            auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
            j.show();
            ++m_Janelas;
            if (!p_Concede) {
                j.reject();
                return j.result();
            }
            // All requested items are ticked before the button is clicked. The name and password
            // match the row that a test creates with Supervisor, so a granting test has to call
            // that first.
            for (int i = 0; i < j.ChkLBItens->count(); ++i)
                j.ChkLBItens->item(i)->setCheckState(Qt::Checked);
            j.EdtSupervisor->setText("CIVIL");
            j.EdtSenha->setText("senha");
            // The click is handled synchronously, so the dialog's result is already set when the
            // next line reads it.
            j.BtBtnLiberarTransacao->click();
            return j.result();
        };
    }
    int m_Janelas = 0;
};

// Deaths and stillbirths are numbered apart; the probes keep them apart too.
TEST_F(ObitoValidacaoTest, AStillbirthAndADeathWithTheSameNumberingAreBothSaved)
{
    auto obito = Preenchida("PRIMEIRO ÓBITO", "N", 1, 1, 1);
    // The arguments are book, page, term, locality, side, the closing question and the book kind.
    // True means that the save must stop, either because the numbering is taken or because the
    // clerk answered no.
    ASSERT_FALSE(TObitoCTR::RegistroDuplicado(1, 1, 1, 1, "F", "Gravar assim mesmo?", "N"));
    ASSERT_TRUE(Grava(*obito));
    auto natimorto = Preenchida("PRIMEIRO NATIMORTO", "S", 1, 1, 1);
    EXPECT_FALSE(TObitoCTR::RegistroDuplicado(1, 1, 1, 1, "F", "Gravar assim mesmo?", "S"));
    EXPECT_TRUE(Textos().isEmpty());
    ASSERT_TRUE(Grava(*natimorto));
    // Two rows with book 1 and term 1 prove that the second save neither replaced the first nor
    // was blocked by it.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO WHERE LIVROOBITO = 1 AND ORDEMOBITO = 1").toInt(), 2);

    // A second death on the death's numbering is refused outright, even
    // when the clerk goes on past the term question.
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    EXPECT_TRUE(TObitoCTR::RegistroDuplicado(1, 1, 1, 1, "F", "Gravar assim mesmo?", "N"));
    // Two messages are recorded for this call: index 0 is the term question, answered yes, and
    // index 1 is this final notice, which offers no way on.
    EXPECT_EQ(Textos().value(1), QString("ATENÇÃO!\r\nRegistro com esta numeração já consta na base de dados do "
                                         "sistema.\r\nPRIMEIRO ÓBITO\r\n"));
    EXPECT_EQ(Gravador().mensagens.value(1).flags, MSG_AVISO);
    // ... after the term question, asked with "Não" as default; "Não" stops at once.
    const QString termo = "ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\n"
                          "PRIMEIRO ÓBITO\r\n\r\nGravar assim mesmo?";
    EXPECT_EQ(Textos().value(0), termo);
    EXPECT_EQ(Gravador().mensagens.value(0).flags, MSG_PERGUNTA | MSG_SIM_NAO);
    EXPECT_EQ(Gravador().mensagens.value(0).botaoPadrao, MSG_BOTAO_PADRAO_2);
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    // Book 9 and page 9 are free, yet the question appears because term 1 is already used. The
    // term probe therefore looks at locality and book kind, not at the book or page.
    EXPECT_TRUE(TObitoCTR::RegistroDuplicado(9, 9, 1, 1, "F", "Gravar assim mesmo?", "N"));
    EXPECT_EQ(Textos(), QStringList{termo});
    // "Sim" to the term question goes on: another page of the book is free.
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    EXPECT_FALSE(TObitoCTR::RegistroDuplicado(9, 9, 1, 1, "F", "Gravar assim mesmo?", "N"));
    EXPECT_EQ(Textos(), QStringList{termo});
    // The page question between deaths of the same page, other term.
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    // Term 2 is unused, so the term question is skipped and the page probe finds the death already
    // on book 1, page 1. Answering no turns that into a stop.
    EXPECT_TRUE(TObitoCTR::RegistroDuplicado(1, 1, 2, 1, "F", "Continuar assim mesmo?", "N"));
    EXPECT_EQ(Textos(), QStringList{"ATENÇÃO!\r\nRegistro com este Livro e Folha já consta na base de dados do "
                                    "sistema.\r\nPRIMEIRO ÓBITO\r\n\r\nContinuar assim mesmo?"});
    // Other localities hold their own numbering.
    Gravador().Limpa();
    // The same 1/1/1 passes without a message, since the stored death belongs to locality 1 and
    // this call asks about locality 3.
    EXPECT_FALSE(TObitoCTR::RegistroDuplicado(1, 1, 1, 3, "F", "Gravar assim mesmo?", "N"));
    EXPECT_TRUE(Textos().isEmpty());
}

TEST_F(ObitoValidacaoTest, ANewEntryTakesTheDeathBookAfterAStillbirth)
{
    GravaObito(1, 1, "N", 2, 14, "F", 40, "ÚLTIMO ÓBITO");
    GravaObito(2, 1, "S", 1, 3, "F", 5, "ÚLTIMO NATIMORTO");
    // GravaObito wrote codes 1 and 2 itself, so the generator has to be moved by hand to agree
    // with them. The next code offered is then 3.
    Sql("SET GENERATOR CODOBITO_GEN TO 2");
    auto novo = TObitoCTR::NovoRegistro();
    // The last death is book 2, page 14, term 40, so the proposal is page 15 and term 41 on the
    // front side. Page 15 is well below the 300 set for FolhasObito, so the book does not change.
    // The stillbirth row, though stored later, has no influence.
    EXPECT_EQ(QString("%1/%2/%3/%4").arg(novo->LIVROOBITO).arg(novo->FOLHAOBITO).arg(novo->ORDEMOBITO).arg(novo->FRENTEVERSO),
              "2/15/41/F");
    EXPECT_EQ(novo->NATIMORTO, "N");
    EXPECT_EQ(novo->CODOBITO, 3);
    // GEN_ID with a step of 0 reads the generator without advancing it. It still holds 2 although
    // the object shows 3.
    EXPECT_EQ(Escalar("SELECT GEN_ID(CODOBITO_GEN, 0) FROM RDB$DATABASE").toInt(), 2);  // only a preview
    EXPECT_EQ(novo->DATAREGISTRO, Hoje());
    EXPECT_EQ(novo->DATADIGITADO, Hoje());
    // These three come from the TCartorio statics that SetUp assigned: default clerk 2, locality 1
    // and nationality 1.
    EXPECT_EQ(QList<int>({novo->CODESCREVENTE, novo->CODLOCALIDADE, novo->CODNACAO}), QList<int>({2, 1, 1}));
    EXPECT_TRUE(novo->HORANASC_IS_NULL && novo->HORAOBITO_IS_NULL);
    EXPECT_FALSE(novo->NUMERACAOMANUAL || novo->DIGITACAO_ACERVO);
    // The two lists pair up by position, so a field added to the first needs its default at the
    // same place in the second.
    EXPECT_EQ(QStringList({novo->SEXO, novo->UDVIDA, novo->PERIODOGESTACAO, novo->ESTADOCIVILFALECIDO,
                           novo->DEIXOUBENS, novo->TIPOCERTIDAO, novo->TIPOINCLUSAO, novo->TIPOREGISTRO,
                           novo->SITUACAOREGISTRO, novo->BENEF_APOSENT, novo->GEMEO, novo->ALTERADO_SIRC,
                           novo->CERT_IMP, novo->AUTORIZADO, novo->TIPODOC}),
              QStringList({"M", "A", "9", "9", "I", "I", "A", "R", "A", "N", "1", "N", "S", "N", "0"}));
    EXPECT_TRUE(Textos().isEmpty());

    // The stillbirth book continues on its own.
    int livro = 0, folha = 0, termo = 0;
    QString fv;
    // The results come back through the four reference arguments. From the last stillbirth at 1/3
    // with term 5 the next is page 4, term 6, untouched by the death book at 2/14.
    m_Cliente->ProximoLivroFolhaObito(1, TCartorio::FolhasObito, "N", "S", livro, folha, termo, fv);
    EXPECT_EQ(QString("%1/%2/%3/%4").arg(livro).arg(folha).arg(termo).arg(fv), "1/4/6/F");

    // An ambiguous last numbering leaves 0/0/0 and "X" after the message.
    // An entry keyed in from the archive holds no claim on its numbering.
    Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, "
        "ORDEMOBITO, NOME) VALUES (3, 1, 'I', 'N', 2, 14, 'F', 40, 'REPETIDO')");
    // The row just inserted repeats 2/14/F/40 of entry 1, so the last numbering has two holders.
    // It is written out in full because it needs type 'I', and GravaObito writes 'R' for every
    // row.
    Gravador().Limpa();
    auto ambiguo = TObitoCTR::NovoRegistro();
    EXPECT_EQ(QString("%1/%2/%3/%4").arg(ambiguo->LIVROOBITO).arg(ambiguo->FOLHAOBITO).arg(ambiguo->ORDEMOBITO)
                  .arg(ambiguo->FRENTEVERSO),
              "0/0/0/X");
    EXPECT_EQ(Textos(), QStringList{"Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                    "Termo.\r\nÚltimo Livro registrado: 2\r\nVerifique o índice do último livro e "
                                    "faça as correções necessárias."});
    // Such an entry cannot be saved until the clerk types the numbering.
    Gravador().Limpa();
    // The check does not stop at the first gap: zero book, zero page, zero term and side "X" each
    // add their own message in a single call.
    EXPECT_FALSE(TObitoCTR::ValidaNumeracaoObito(0, 0, 0, "X"));
    EXPECT_EQ(Textos(), QStringList({"Informe o número do Livro", "Informe o número da Folha",
                                     "Informe o número do Termo", "Informe se a Folha é Frente ou Verso"}));
}

TEST_F(ObitoValidacaoTest, TypedNumberingIsBoundOnlyInTheOfficesOwnLocality)
{
    // The last death is book 3, term 30, and the last stillbirth is book 1, term 4. The bounds in
    // the table follow from these two rows.
    GravaObito(1, 1, "N", 3, 10, "F", 30, "ÓBITO");
    GravaObito(2, 1, "S", 1, 2, "F", 4, "NATIMORTO");
    const QString livroMaior = "Atenção!\r\nO número de livro informado é maior que o livro atual.\r\n"
                               "Verifique se os dados informados estão corretos.";
    const QString termoMaior = "Atenção!\r\nO número de Termo informado é maior que o do livro atual.\r\n"
                               "Verifique se os dados informados estão corretos.";
    // In the current book a term may be at most one past the last, so 31 passes and 32 fails for
    // deaths, and 5 passes and 6 fails for stillbirths. A book above the current one fails on the
    // book, even with term 1.
    const struct {
        int livro, termo, localidade;
        const char* natimorto;
        bool valida;
        QString mensagem;
    } casos[] = {
        {3, 31, 1, "N", true, ""},           // the next term itself
        {3, 32, 1, "N", false, termoMaior},
        {4, 1, 1, "N", false, livroMaior},
        {2, 31, 1, "N", true, ""},
        {1, 5, 1, "S", true, ""},            // the stillbirth book's own next term
        {1, 6, 1, "S", false, termoMaior},
        {9, 999, 3, "N", true, ""},          // other localities keep their own books
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.livro << "/" << c.termo << " loc " << c.localidade << " " << c.natimorto);
        Gravador().Limpa();
        // The page is 77 in every case, far beyond the stored pages 10 and 2, and the accepted
        // rows show that this check does not bound it.
        EXPECT_EQ(TObitoCTR::NumeracaoLivroFolhaTermoValida(c.livro, 77, c.termo, c.localidade, c.natimorto), c.valida);
        EXPECT_EQ(Textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }
}

// The checks of a save, one case per row: the object as the clerk left it,
// what the validation answers and the messages it shows.
TEST_F(ObitoValidacaoTest, TheValidationEdgeCases)
{
    Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, CODSERVENTIA, ENDERECO, NUMEROPREDIO, BAIRRO) "
        "VALUES (8, 'SEM CNS', 10, NULL, 'RUA UM', '1', 'CENTRO')");
    // Each row changes a valid entry through muda, then states the answer and the messages
    // expected. The confere function looks at the entry afterwards, since validation also rewrites
    // fields; it is nullptr where there is nothing more to check.
    const struct {
        const char* nome;
        std::function<void(TObitoCTR&)> muda;
        bool valida;
        QStringList mensagens;
        std::function<void(const TObitoCTR&)> confere;
    } casos[] = {
        {"deceased's RG without issuing body", [](TObitoCTR& o) { o.RG_SIGLAORGAO.clear(); }, false,
         {"Número do RG do falecido é inválido ou incompleto, por favor verifique."}, nullptr},
        {"deceased's RG all empty", [](TObitoCTR& o) { o.RG_NUMERO = o.RG_SIGLAORGAO = o.RG_UF = ""; }, true, {},
         nullptr},
        {"declarant's RG without state", [](TObitoCTR& o) { o.DECL_RG_UF = " "; }, false,
         {"Número do RG do declarante é inválido ou incompleto, por favor verifique."}, nullptr},
        {"work card incomplete", [](TObitoCTR& o) { o.CTPS_NUMERO = "123"; }, false,
         {"Dados da CTPS incompletos, por favor verifique."}, nullptr},
        {"presented certificate incomplete", [](TObitoCTR& o) { o.TIPOCERTIDAO = "N"; o.CERTIDAOLIVRO = "A12"; }, false,
         {"Dados da Certidão apresentada estão incompletos, por favor verifique."}, nullptr},
        {"birth certificate in a B book",
         [](TObitoCTR& o) {
             // Book, page and term are all filled, so the completeness check passes and the
             // refusal can only come from the letter B under type "N".
             o.TIPOCERTIDAO = "N";
             o.CERTIDAOLIVRO = "B12";
             o.CERTIDAOFOLHA = "3";
             o.CERTIDAOTERMO = "4";
         },
         false,
         {"Letra do livro da Certidão apresentada não confere\r\ncom o tipo de Certidão de Identificação"}, nullptr},
        {"death certificate in any book",
         [](TObitoCTR& o) {
             // Type "O" is accepted with the letter Z, so the letter rule seen in the previous row
             // does not bind death certificates.
             o.TIPOCERTIDAO = "O";
             o.CERTIDAOLIVRO = "Z12";
             o.CERTIDAOFOLHA = "3";
             o.CERTIDAOTERMO = "4";
         },
         true, {}, nullptr},
        {"no certificate clears the typed one",
         [](TObitoCTR& o) {
             // With type "I" the leftover certificate data is wiped, not judged. The office code
             // is reset to 0 too, so no reference to an unused office stays in the entry.
             o.TIPOCERTIDAO = "I";
             o.CERTIDAOLIVRO = "A1";
             o.CERTIDAOFOLHA = "2";
             o.CERTIDAOTERMO = "3";
             o.CODCARTORIO = 8;
         },
         true, {},
         [](const TObitoCTR& o) {
             EXPECT_TRUE(o.CERTIDAOLIVRO.isEmpty() && o.CERTIDAOTERMO.isEmpty());
             EXPECT_EQ(o.CODCARTORIO, 0);
         }},
        {"a name with a digit", [](TObitoCTR& o) { o.NOMEMAE = "ROSA 2"; }, false, {},
         [this](const TObitoCTR&) {
             // This refusal is recorded as a box and not as a message, which is why the row
             // expects an empty message list and looks here. A failed ASSERT leaves only this
             // lambda, not the whole test.
             ASSERT_EQ(Gravador().caixas.size(), 1);
             EXPECT_EQ(Gravador().caixas[0].texto, "O texto contém caracteres não permitidos:\r\nROSA 2");
         }},
        {"wrong death declaration, saved anyway", [](TObitoCTR& o) { o.DECL_OBITO = "1 2 3"; }, true,
         {"Número da Declaração de Óbito incorreto."},
         [](const TObitoCTR& o) { EXPECT_EQ(o.DECL_OBITO, "123"); }},
        {"no cause for a registered entry", [](TObitoCTR& o) { o.CAUSAMORTE = "  "; }, false,
         {"Informe a Causa do Óbito."}, nullptr},
        {"index entry without doctor nor declarant",
         [](TObitoCTR& o) {
             o.TIPOREGISTRO = "I";
             o.CAUSAMORTE = o.NOMEMEDICO = o.DECLARANTE = o.CRMMEDICO = "";
         },
         true, {},
         [](const TObitoCTR& o) {
             EXPECT_EQ(QStringList({o.NOMEMEDICO, o.DECLARANTE, o.CAUSAMORTE, o.CRMMEDICO}),
                       QStringList({"N", "N", "Nada Consta", " "}));
         }},
        {"manual numbering skips the cause rule",
         [](TObitoCTR& o) {
             // Inclusion type "M" passes despite an incomplete identity card, book 0 and side "X".
             // The cause also stays empty, whereas the index entry in the row before gets "Nada
             // Consta".
             o.TIPOINCLUSAO = "M";
             o.TIPOREGISTRO = "I";
             o.CAUSAMORTE.clear();
             o.RG_SIGLAORGAO.clear();
             o.LIVROOBITO = 0;
             o.FRENTEVERSO = "X";
         },
         true, {}, [](const TObitoCTR& o) { EXPECT_TRUE(o.CAUSAMORTE.isEmpty()); }},
        {"registered entry without doctor", [](TObitoCTR& o) { o.NOMEMEDICO.clear(); }, false,
         {"Informe o nome do Médico."}, nullptr},
        {"registered entry without CRM, saved anyway", [](TObitoCTR& o) { o.CRMMEDICO = "  "; }, true,
         {"CRM do Médico não informado."}, [](const TObitoCTR& o) { EXPECT_EQ(o.CRMMEDICO, " "); }},
        {"second CRM without second doctor", [](TObitoCTR& o) { o.CRMMEDICO2 = "CRM 9"; }, false,
         {"Informe o nome do Médico(a) 2."}, nullptr},
        {"second doctor without CRM, saved anyway", [](TObitoCTR& o) { o.NOMEMEDICO2 = "DRA.  ANA"; }, true,
         {"CRM do Médico(a) 2 não informado."},
         [](const TObitoCTR& o) { EXPECT_EQ(o.NOMEMEDICO2 + "|" + o.CRMMEDICO2, "DRA. ANA| "); }},
        {"registered entry without declarant", [](TObitoCTR& o) { o.DECLARANTE.clear(); }, false,
         {"Informe o nome do Declarante."}, nullptr},
        {"benefit number typed", [](TObitoCTR& o) { o.NB_INSS2 = "1234567890"; }, true, {},
         [](const TObitoCTR& o) { EXPECT_EQ(o.BENEF_APOSENT, "A"); }},
        {"a pensioner keeps the kind", [](TObitoCTR& o) { o.BENEF_APOSENT = "P"; }, true, {},
         [](const TObitoCTR& o) { EXPECT_EQ(o.BENEF_APOSENT, "P"); }},
        {"wrong CNH", [](TObitoCTR& o) { o.CNH = "1234"; }, false, {"Nº de CNH incorreto."}, nullptr},
        {"death gets no gestation, twin defaults", [](TObitoCTR& o) { o.PERIODOGESTACAO = "3"; o.GEMEO = " "; }, true,
         {}, [](const TObitoCTR& o) { EXPECT_EQ(o.PERIODOGESTACAO + o.GEMEO, "91"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // A new entry is built for each case, because muda and the validation both alter the
        // object and changes would otherwise pile up.
        auto o = Preenchida("FULANO DE TAL", "N", 1, 1, 1);
        c.muda(*o);
        // No answer is scripted here, and the "saved anyway" rows expect true, so an unanswered
        // question counts as going ahead.
        EXPECT_EQ(TObitoCTR::ValidaDadosObito(*o), c.valida);
        EXPECT_EQ(Textos(), c.mensagens);
        // An std::function made from nullptr tests false; calling it without this check would
        // throw.
        if (c.confere)
            c.confere(*o);
    }

    // "Cancelar" on a question fails the validation.
    for (const auto& muda : std::vector<std::function<void(TObitoCTR&)>>{
             [](TObitoCTR& o) { o.DECL_OBITO = "123"; }, [](TObitoCTR& o) { o.CRMMEDICO.clear(); }}) {
        Gravador().Limpa();
        // RESP_NAO picks the second button, here "Cancelar". The same two faults pass in the table
        // above when the question is left unanswered, so it is the answer that decides.
        Gravador().Responde(RESP_NAO);
        auto o = Preenchida("FULANO DE TAL", "N", 1, 1, 1);
        muda(*o);
        EXPECT_FALSE(TObitoCTR::ValidaDadosObito(*o));
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].legendas, QStringList({"Gravar assim mesmo", "Cancelar"}));
    }
}

TEST_F(ObitoValidacaoTest, TheDatesAgainstTheServersDayAndTheProgramsClock)
{
    const TDateTime hoje = Hoje();
    const TDateTime nada;
    // Each failing row breaks one rule only. In "death before birth", for example, the death five
    // days ago precedes a birth four days ago, while both the registration order and today's limit
    // hold. An empty date switches off the comparisons that need it.
    const struct {
        const char* nome;
        TDateTime obito, registro, nasc;
        QString mensagem;
    } casos[] = {
        {"death after registration", hoje, hoje - 1, nada, "Data do óbito não pode ser maior que a data do registro."},
        {"registration after today", hoje, hoje + 1, nada, "Data do Registro não pode ser maior que a data atual."},
        {"death before birth", hoje - 5, hoje, hoje - 4, "Data do óbito ou data de nascimento inválida."},
        {"no birth date", hoje - 5, hoje, nada, ""},
        {"no registration date", hoje - 5, nada, nada, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // The last argument is the time of death, left empty here so that the clock plays no part
        // in these cases.
        EXPECT_EQ(TObitoCTR::ValidaDatas(c.obito, c.registro, c.nasc, nada), c.mensagem.isEmpty());
        EXPECT_EQ(Textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{"Atenção!\r\n" + c.mensagem});
    }
    // "Today" is the server's: a day ahead of the machine, a death typed for
    // tomorrow is no death in the future.
    DataServidor::Define(hoje + 1);
    Gravador().Limpa();
    EXPECT_TRUE(TObitoCTR::ValidaDatas(hoje + 1, hoje + 1, nada, nada));
    // With the server a day behind the machine, an entry dated today by the machine counts as
    // registered in the future and is refused.
    DataServidor::Define(hoje - 1);
    EXPECT_FALSE(TObitoCTR::ValidaDatas(hoje, hoje, nada, nada));
    EXPECT_EQ(Textos().value(0), "Atenção!\r\nData do Registro não pode ser maior que a data atual.");
    // The server day must be back on today before the time checks, because the time is judged only
    // for a death that happened today.
    DataServidor::Define(hoje);

    // A death today at a time between the machine's clock and the program's,
    // an hour apart: the program's clock judges.
    const QTime agora = QTime::currentTime();
    // The shifts reach an hour either way and must not cross midnight, so the limits leave 70
    // minutes on both sides. The date checks above have already run when the test is skipped.
    if (agora < QTime(1, 10) || agora > QTime(22, 50))
        GTEST_SKIP() << "too close to midnight for an hour either way";
    // Suppose it is 15:00 on the machine: the two times are 14:30 and 15:30. With the program
    // clock an hour slow it reads 14:00, so 14:30 is still to come and is refused. An hour fast it
    // reads 16:00, so 15:30 is past and is accepted.
    const TDateTime meiaHoraAtras = TDateTime::DeHora(agora.addSecs(-30 * 60));
    const TDateTime meiaHoraAFrente = TDateTime::DeHora(agora.addSecs(30 * 60));
    const qint64 hora = 3600 * 1000;
    RelogioPrograma::DefineDiferencaMs(-hora);
    Gravador().Limpa();
    EXPECT_FALSE(TObitoCTR::ValidaDatas(hoje, hoje, nada, meiaHoraAtras));
    EXPECT_EQ(Textos(), QStringList{"Atenção!\r\nHora do óbito inválida para óbito ocorrido na data de hoje."});
    RelogioPrograma::DefineDiferencaMs(hora);
    Gravador().Limpa();
    EXPECT_TRUE(TObitoCTR::ValidaDatas(hoje, hoje, nada, meiaHoraAFrente));
    EXPECT_TRUE(Textos().isEmpty());
    // Yesterday's death at any time, and no time at all, never fail.
    RelogioPrograma::DefineDiferencaMs(-hora);
    // The slow clock is set again, the setting that refused a time today, to show that the same
    // rule leaves yesterday's death and an empty time alone.
    EXPECT_TRUE(TObitoCTR::ValidaDatas(hoje - 1, hoje, nada, meiaHoraAFrente));
    EXPECT_TRUE(TObitoCTR::ValidaDatas(hoje, hoje, nada, nada));
}

// The registry number of a death (digit 4) and of a stillbirth (digit 5),
// for the office's own locality and for an incorporated one with its own
// office code, stored in the entry's row.
TEST_F(ObitoValidacaoTest, RegistryNumbersCarryTheBookKindAndTheLocalitysOffice)
{
    // The rows are planted first because MatriculaGravada stores the number in an existing row,
    // which Linha then reads back.
    GravaObito(1, 1, "N", 12, 34, "F", 5678, "A");
    GravaObito(2, 1, "S", 2, 7, "F", 9, "B");
    GravaObito(3, 3, "N", 1, 2, "F", 3, "C");
    GravaObito(4, 3, "S", 4, 5, "F", 6, "D");
    // The adjacent literals join into one 30-digit string: 14 digits that begin with the six of
    // the office code and end with the year, one for the book kind, five for the book, three for
    // the page and seven for the term. Book 12, page 34, term 5678 becomes 00012, 034, 0005678.
    const struct {
        int codigo, localidade, livro, folha, termo;
        const char* natimorto;
        QString inicio;
    } casos[] = {
        {1, 1, 12, 34, 5678, "N", "06310701552024" "4" "00012" "034" "0005678"},
        {2, 1, 2, 7, 9, "S", "06310701552024" "5" "00002" "007" "0000009"},
        {3, 3, 1, 2, 3, "N", "06322001552024" "4" "00001" "002" "0000003"},
        {4, 3, 4, 5, 6, "S", "06322001552024" "5" "00004" "005" "0000006"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QString m = MatriculaGravada(c.natimorto, Data(2024, 3, 15), c.localidade, c.livro,
                                                        c.folha, c.termo, c.codigo);
        EXPECT_EQ(m.left(30), c.inicio);
        // The table covers the first 30 digits; the other two are check digits, which
        // ValidaMatricula confirms.
        EXPECT_EQ(m.size(), 32);
        EXPECT_TRUE(ValidaMatricula(m));
        EXPECT_EQ(Linha(c.codigo, "MATRICULA"), m);
    }
    EXPECT_TRUE(MatriculaGravada("N", Data(2024, 3, 15), 0, 1, 1, 1, 1).isEmpty());
}

// Each release with its lines as the supervisor reads them, granted and
// refused, every level's row set to ask.
TEST_F(ObitoValidacaoTest, TheReleasesOfASaveInOrderWithTheirLines)
{
    // The name and password are the ones that Liberacoes types into the window.
    Supervisor(40, "CIVIL", "senha", "C");
    // Levels 14 and 37 are set to ask as well, yet no expected list contains them, so the table
    // also shows that a save does not request those two releases.
    for (int nivel : {42, 10, 5, 14, 37})
        Nivel(nivel, "S", "C", "N");
    Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, CODSERVENTIA, ENDERECO, NUMEROPREDIO, BAIRRO) "
        "VALUES (8, 'SEM CNS', 10, '  ', 'RUA UM', '1', 'CENTRO')");
    // Office 9 has a CNS and office 8 only blanks, so the pair separates a certificate that needs
    // a release from one that does not. Blanks count as not informed.
    Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, CODSERVENTIA, ENDERECO, NUMEROPREDIO, BAIRRO) "
        "VALUES (9, 'COM CNS', 10, '112233', 'RUA UM', '1', 'CENTRO')");
    // The texts are compared character by character, and the spacing differs between levels: "7 V"
    // in 0042 and 0010, but "7V" in 0005.
    const QString l42 = "0042\r\n/CLivro: 3 Folha: 7 V Termo: 21\r\n/CNome: FULANO DE TAL\r\n"
                        "/INÃO INFORMADO CNS DO CARTÓRIO DA CERTIDÃO APRESENTADA.";
    const QString l10 = "0010\r\n/CLivro: 3 Folha: 7 V Termo: 21\r\n/CNome: FULANO DE TAL\r\n"
                        "/INUMERAÇÃO MANUAL DE LIVRO/FOLHA/TERMO ÓBITO";
    const QString l5 = "0005\r\n/CLivro: 3 Folha: 7V Termo: 21\r\n/CNome: FULANO DE TAL\r\n"
                       "/IALTERAÇÃO DE REGISTRO DE OBITO";
    // An entry typed one day ago asks nothing, and one typed two days ago asks for level 5. The
    // office without CNS matters for certificate types "C" and "O" but not for "N". A refusal ends
    // the sequence, so the later levels are not requested.
    const struct {
        const char* nome;
        const char* tipoCertidao;
        int cartorio;
        bool manual;
        int diasDigitado;
        bool concede;
        bool resultado;
        QStringList pedidos;
    } casos[] = {
        {"nothing to release", "C", 9, false, 1, true, true, {}},
        {"marriage certificate of an office without CNS", "C", 8, false, 0, true, true, {l42}},
        {"birth certificate of such an office", "N", 8, false, 0, true, true, {}},
        {"death certificate without office", "O", 0, false, 0, true, true, {}},
        {"all three, granted, in order", "O", 8, true, 2, true, true, {l42, l10, l5}},
        {"the first refused ends it", "O", 8, true, 2, false, false, {l42}},
        {"manual numbering refused", "I", 0, true, 2, false, false, {l10}},
        {"typed the day before yesterday", "I", 0, false, 2, true, true, {l5}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Requests pile up in the table, so it is emptied for each case; otherwise Pedidos would
        // return those of earlier rows too.
        Sql("DELETE FROM LIBERATRANSACAO");
        Liberacoes(c.concede);
        auto o = Preenchida("FULANO DE TAL", "N", 3, 7, 21);
        // These fields are set straight on the object after filling, which keeps every other value
        // the same from case to case.
        o->FRENTEVERSO = "V";
        o->TIPOCERTIDAO = c.tipoCertidao;
        o->CODCARTORIO = c.cartorio;
        o->NUMERACAOMANUAL = c.manual;
        o->DATADIGITADO = Hoje() - c.diasDigitado;
        EXPECT_EQ(o->ValidaRegrasNivelSeguranca(TModel::OP_ALTERAR), c.resultado);
        EXPECT_EQ(Pedidos(), c.pedidos);
    }
    // A save that is refused writes nothing.
    Sql("DELETE FROM LIBERATRANSACAO");
    Liberacoes(false);
    auto o = Preenchida("FULANO DE TAL", "N", 3, 7, 21);
    // A typing date two days back is enough to call for a release, and here it holds up an insert,
    // while the table above used the update operation.
    o->DATADIGITADO = Hoje() - 2;
    EXPECT_FALSE(Grava(*o));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO").toInt(), 0);
    // Granted, the same save goes through and the entry is stored.
    Liberacoes(true);
    // The same object is saved again after the refusal, so the refused attempt must have left it
    // in a state that can still be saved.
    EXPECT_TRUE(Grava(*o));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO").toInt(), 1);
}

TEST_F(ObitoValidacaoTest, TheSituationChangeAndThePrintGuard)
{
    Supervisor(40, "CIVIL", "senha", "C");
    // Level 14 guards the situation change and level 37 the printing of a certificate.
    Nivel(14, "S", "C", "N");
    Nivel(37, "S", "C", "N");
    GravaObito(7, 1, "N", 3, 7, "F", 21, "FULANO DE TAL");
    auto o = TObitoCTR::CarregaObjeto("7");
    o->SITUACAOREGISTRO = "C";
    // The 25-character phrase repeated six times gives a reason of 150 characters, trailing blank
    // included. The comparison after the change shows that it is stored whole.
    o->MOTIVOCANCELADO = QString("DUPLICIDADE DE REGISTRO, ").repeated(6);
    const QString l14 = "0014\r\n/IALTERAR SITUAÇÃO DE REGISTRO DE OBITO: Status = Inativo\r\n"
                        "/CLivro: 3 Folha: 7F Termo: 21\r\n/CNome: FULANO DE TAL";
    Liberacoes(false);
    EXPECT_FALSE(TObitoCTR::DefineSituacaoRegistro(*o));
    EXPECT_EQ(Pedidos(), QStringList{l14});
    // The object already holds "C" at this point, so the row has to be read to see that the
    // refusal kept the stored situation.
    EXPECT_EQ(Linha(7, "SITUACAOREGISTRO"), "A");
    Sql("DELETE FROM LIBERATRANSACAO");
    Liberacoes(true);
    // DefineSituacaoRegistro writes to the database by itself: the test does not call Grava, and
    // the new values are there on the next read.
    EXPECT_TRUE(TObitoCTR::DefineSituacaoRegistro(*o));
    EXPECT_EQ(Linha(7, "SITUACAOREGISTRO, MOTIVOCANCELADO"), "C|" + o->MOTIVOCANCELADO);

    const TDateTime hoje = Hoje();
    // Cancelled and index entries are turned away with a message and no request, even with a
    // supervisor ready to grant. Only the first-copy certificate asks for a release, and only when
    // typed before yesterday: one day passes, two days ask. The other two kinds pass at 30 days.
    const struct {
        const char* nome;
        TObitoCTR::TTipoDocumento tipo;
        const char* situacao;
        const char* tipoRegistro;
        int diasDigitado;
        bool concede, resultado;
        QString mensagem, pedido;
    } casos[] = {
        {"cancelled", TObitoCTR::tdCertidao, "C", "R", 0, true, false,
         "Este Registro está cancelado.\r\nImpressão não permitida.", ""},
        {"cancelled, in the grid's word", TObitoCTR::tdTermo, "CANCELADO", "R", 0, true, false,
         "Este Registro está cancelado.\r\nImpressão não permitida.", ""},
        {"index", TObitoCTR::tdCertidao, "A", "I", 0, true, false,
         "Registro digitado como índice\r\nEdite o registro e complete os dados.", ""},
        {"certificate typed yesterday", TObitoCTR::tdCertidao, "A", "R", 1, true, true, "", ""},
        {"certificate typed before yesterday, granted", TObitoCTR::tdCertidao, "A", "R", 2, true, true, "",
         "0037\r\n/IIMPRESSÃO DE CERTIDÃO DE ÓBITO APÓS A DATA DE REGISTRO\r\n/CLivro: 3 Folha: 7F Termo: 21 "
         "digitado em: " + (hoje - 2).Data().toString("dd/MM/yyyy") + "\r\n/CNome: FULANO DE TAL"},
        {"certificate typed before yesterday, refused", TObitoCTR::tdCertidao, "A", "R", 2, false, false, "",
         "0037\r\n/IIMPRESSÃO DE CERTIDÃO DE ÓBITO APÓS A DATA DE REGISTRO\r\n/CLivro: 3 Folha: 7F Termo: 21 "
         "digitado em: " + (hoje - 2).Data().toString("dd/MM/yyyy") + "\r\n/CNome: FULANO DE TAL"},
        {"a second copy never asks", TObitoCTR::tdCertidao2Via, "A", "R", 30, true, true, "", ""},
        {"a stillbirth certificate kind never asks", TObitoCTR::tdCertidaoNatimorto, "A", "R", 30, true, true, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM LIBERATRANSACAO");
        Gravador().Limpa();
        Liberacoes(c.concede);
        EXPECT_EQ(TObitoCTR::PodeImprimirDocumento(c.tipo, c.situacao, c.tipoRegistro, hoje - c.diasDigitado, hoje,
                                                   "3", "7", "F", "21", "FULANO DE TAL", "Impressão"),
                  c.resultado);
        // Only messages containing "Registro" are compared, with that exact capital, so any other
        // text shown along the way does not affect the case.
        EXPECT_EQ(Textos().filter("Registro").join(""), c.mensagem);
        EXPECT_EQ(Pedidos(), c.pedido.isEmpty() ? QStringList() : QStringList{c.pedido});
    }
}

// Saving a sent entry: unchanged it stays up to date at SIRC, any change
// sends it again; two entries edited at once each compare with their own copy.
TEST_F(ObitoValidacaoTest, TheSircFlagComparesTheEntryWithItsOwnCopy)
{
    std::vector<int> codigos;
    for (int termo : {1, 2}) {
        auto o = Preenchida("ENVIADO", "N", 1, 1, termo);
        ASSERT_TRUE(Grava(*o));
        // Preenchida set the code to -1; after the insert the object holds the stored one, which
        // is needed to load the entry again.
        codigos.push_back(o->CODOBITO);
    }
    // There is no WHERE clause, so both entries are marked as sent and up to date. This has to
    // come before the loads, or the objects would not carry these values.
    Sql("UPDATE OBITO SET ENVIADO_SIRC = '2024-01-10', ALTERADO_SIRC = 'S'");
    auto a = TObitoCTR::CarregaObjeto(QString::number(codigos[0]));
    auto b = TObitoCTR::CarregaObjeto(QString::number(codigos[1]));
    std::unique_ptr<TObitoCTR> copiaA, copiaB;
    // The copies are taken before anything is edited. The validation receives only the entry, yet
    // it compares with the right copy, so each copy has to stay alive for as long as its entry is
    // being edited.
    TModel::CopyObject(*a, copiaA);
    TModel::CopyObject(*b, copiaB);
    // Only the second entry is changed, so the flags must come apart: "S" for the first and "N"
    // for the second.
    b->OBSERVACAO = "mudou";
    EXPECT_TRUE(TObitoCTR::ValidaDadosObito(*a));
    EXPECT_TRUE(TObitoCTR::ValidaDadosObito(*b));
    EXPECT_EQ(a->ALTERADO_SIRC, "S");
    EXPECT_EQ(b->ALTERADO_SIRC, "N");
    // Saved, the unchanged one stays "S" at SIRC and the changed one is to be sent again.
    EXPECT_TRUE(Grava(*a, copiaA.get()));
    EXPECT_TRUE(Grava(*b, copiaB.get()));
    EXPECT_EQ(Linha(codigos[0], "ALTERADO_SIRC") + Linha(codigos[1], "ALTERADO_SIRC"), "SN");
    // Once its copy is freed the entry has nothing to compare with.
    copiaA.reset();
    // The flag is put back to "S" by hand, so that the "N" found afterwards can only have been
    // written by the validation.
    a->ALTERADO_SIRC = "S";
    EXPECT_TRUE(TObitoCTR::ValidaDadosObito(*a));
    EXPECT_EQ(a->ALTERADO_SIRC, "N");
    // Never sent: always "N".
    auto novo = Preenchida("NUNCA ENVIADO", "N", 1, 1, 3);
    // A new entry carries no sending date, so the "S" typed here is overruled whatever else the
    // entry holds.
    novo->ALTERADO_SIRC = "S";
    EXPECT_TRUE(TObitoCTR::ValidaDadosObito(*novo));
    EXPECT_EQ(novo->ALTERADO_SIRC, "N");
}

}  // namespace
