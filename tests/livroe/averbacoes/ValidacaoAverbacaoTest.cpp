// What a save of an annotation checks, in order, stopping at the first
// refusal, and what it stores of the referenced registry number; then the
// SIRC state an edit leaves, each annotation against the copy it was shown
// with.
#include "tests/livroe/averbacoes/AverbacoesTeste.h"

#include <memory>

namespace {

// Saves birth annotations and checks both the messages shown and the rows left in AVERBANASC. This
// fixture builds one annotation that would be accepted, and each case changes only what it is
// about before inserting it. The second fixture writes rows already marked as sent, loads them as
// objects, saves them with or without an earlier copy and reads the stored flag back.
class ValidacaoAverbacao : public TTesteAverbacoes {
protected:
    // A birth registered ten days ago and an averbação of it dated today.
    std::unique_ptr<TAverbaNascCTR> Averbacao() const
    {
        auto a = TAverbaNascCTR::NovoRegistro();
        a->CODNASCIMENTO = 7;
        // Ten days leave room on both sides: a date of Dia(-10) up to today is acceptable, while
        // Dia(-11) falls before the registration.
        a->DATA_REGISTRO_NASCIMENTO = Dia(-10);
        a->DATAREGISTRO = Hoje();
        a->TIPO_AVERB_ANOT = QStringLiteral("V");
        a->IMPRIME_NA_CERTIDAO = QStringLiteral("S");
        // The apostrophe and the accents go through every insert, so the text also exercises
        // quoting and encoding.
        a->AVERBACAO = QStringLiteral("AVERBA-SE O DIVÓRCIO DE D'ÁVILA");
        return a;
    }
};

// One row of the validation table: a change to the acceptable annotation and the outcome expected
// from saving it.
struct TCasoValidacao {
    const char* nome;
    std::function<void(TAverbaNascCTR&)> ajuste;
    const char* mensagem;        // empty: saved
    const char* matricula;       // with no message: what MATRICULA_REF holds ("" for NULL)
};

// Each case inserts under its own birth number, then compares the result, the message and the
// number of rows. A refusal must leave no row, and an accepted save must leave exactly one and
// show nothing.
TEST_F(ValidacaoAverbacao, TheChecksRefuseWithTheirWordsAndStopAtTheFirst)
{
    const QString valida = MatriculaValida();
    QString errada = valida;
    // The digit at index 31 goes up by one, with 9 wrapping to 0. Length and digits stay
    // plausible, so only the check digits can give the number away.
    errada[31] = QChar(u'0' + (errada[31].digitValue() + 1) % 10);
    // Some lambdas capture valida and errada by reference, which holds because both outlive the
    // table in this function.
    const TCasoValidacao casos[] = {
        {"dated today on an entry registered today", [](TAverbaNascCTR& a) { a.DATA_REGISTRO_NASCIMENTO = Hoje(); },
         "", ""},
        {"a day before the registration",
         [](TAverbaNascCTR& a) {
             a.DATA_REGISTRO_NASCIMENTO = Hoje();
             // Registration is moved to today, so yesterday is one day too early; the previous
             // case shows that the same day is accepted.
             a.DATAREGISTRO = Dia(-1);
         },
         "Data da Averbação não permitida.\r\nAnterior a data do Registro de Nascimento.", ""},
        {"an anotação a day before it, in its own word",
         [](TAverbaNascCTR& a) {
             a.TIPO_AVERB_ANOT = QStringLiteral("N");
             // The base registration is Dia(-10), so this is exactly one day before it.
             a.DATAREGISTRO = Dia(-11);
         },
         "Data da Anotação não permitida.\r\nAnterior a data do Registro de Nascimento.", ""},
        {"tomorrow, and the motive later still: the first check speaks",
         [](TAverbaNascCTR& a) {
             a.TIPO_AVERB_ANOT = QStringLiteral("R");
             a.DATAREGISTRO = Dia(1);
             // This breaks a second rule as well, since the motive is later than the annotation;
             // the single message expected proves that checking stopped at the date.
             a.DATA_MOTIVO = Dia(2);
         },
         "Data da Retificação não permitida.\r\nSuperior a data atual.", ""},
        {"a motive dated after the annotation", [](TAverbaNascCTR& a) { a.DATA_MOTIVO = Dia(1); },
         "Data do motivo não permitida.\r\nSuperior a data da Averbação.", ""},
        {"a motive of the same day", [](TAverbaNascCTR& a) { a.DATA_MOTIVO = Hoje(); }, "", ""},
        {"a sentence dated after the annotation", [](TAverbaNascCTR& a) { a.DATASENTENCAJUDICIAL = Dia(1); },
         "Data da sentença não permitida.\r\nSuperior a data da Averbação.", ""},
        {"a sentence of the same day", [](TAverbaNascCTR& a) { a.DATASENTENCAJUDICIAL = Hoje(); }, "", ""},
        {"an averbação keeps no referenced number", [&](TAverbaNascCTR& a) { a.MATRICULA_REF = valida; }, "", ""},
        {"nor a retificação",
         [&](TAverbaNascCTR& a) {
             a.TIPO_AVERB_ANOT = QStringLiteral("R");
             // The wrong number is accepted here because the type is not an anotação: it is
             // neither checked nor stored, and the column ends up NULL.
             a.MATRICULA_REF = errada;
         },
         "", ""},
        {"an anotação keeps it, trimmed",
         [&](TAverbaNascCTR& a) {
             a.TIPO_AVERB_ANOT = QStringLiteral("N");
             // The surrounding spaces must go before the check as well as before storing, or this
             // valid number would be refused.
             a.MATRICULA_REF = QStringLiteral("  ") + valida + QStringLiteral(" ");
         },
         "", "keep"},
        {"an anotação with 31 digits",
         [&](TAverbaNascCTR& a) {
             a.TIPO_AVERB_ANOT = QStringLiteral("N");
             // One digit short of the valid number, so the refusal comes from the length.
             a.MATRICULA_REF = valida.left(31);
         },
         "Matrícula informada é inválida.", ""},
        {"an anotação with wrong check digits",
         [&](TAverbaNascCTR& a) {
             a.TIPO_AVERB_ANOT = QStringLiteral("N");
             a.MATRICULA_REF = errada;
         },
         "Matrícula informada é inválida.", ""},
        {"an empty text", [](TAverbaNascCTR& a) { a.AVERBACAO = QStringLiteral("  "); },
         "Campo(s) de preenchimento obrigatório: (AVERBANASC)\r\nDescrição da Averbação/Anotação/Retificação", ""},
        {"an empty date", [](TAverbaNascCTR& a) { a.DATAREGISTRO = TDateTime(); },
         "Campo(s) de preenchimento obrigatório: (AVERBANASC)\r\nData Av/Anot/Ret", ""},
    };
    // The increment comes before use, so the fifteen cases take births 101 to 115, and each count
    // sees only the rows of its own case.
    int registro = 100;
    for (const TCasoValidacao& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        auto a = Averbacao();
        a->CODNASCIMENTO = ++registro;
        // Runs last so that the case overrides the acceptable values set by Averbacao().
        c.ajuste(*a);
        const bool gravou = Insere(*a);
        const QString mensagem = QString::fromUtf8(c.mensagem);
        EXPECT_EQ(gravou, mensagem.isEmpty());
        // Read for both outcomes, since a refusal that still wrote a row would be as wrong as a
        // lost save.
        const int linhas =
            Escalar(QStringLiteral("SELECT COUNT(*) FROM AVERBANASC WHERE CODNASCIMENTO = %1").arg(registro)).toInt();
        if (!mensagem.isEmpty()) {
            // Exactly one message is required, which is how stopping at the first refusal is
            // verified.
            ASSERT_EQ(Gravador().mensagens.size(), 1) << Textos().join("|").toStdString();
            EXPECT_EQ(Gravador().mensagens[0].texto.toStdString(), mensagem.toStdString());
            // The date and registry checks carry the error icon.
            if (!mensagem.startsWith(QLatin1String("Campo"))) {
                EXPECT_TRUE(Gravador().mensagens[0].flags & MSG_ERRO);
            }
            EXPECT_EQ(linhas, 0);
            // The expected registry number has a meaning only for saved cases.
            continue;
        }
        EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Textos().join("|").toStdString();
        EXPECT_EQ(linhas, 1);
        const QVariant guardada = Escalar(
            QStringLiteral("SELECT MATRICULA_REF FROM AVERBANASC WHERE CODNASCIMENTO = %1").arg(registro));
        // The word keep stands for the valid number, which the table cannot hold as a literal
        // because it comes from a call. QLatin1String compares the characters, not the pointers.
        if (QLatin1String(c.matricula) == QLatin1String("keep"))
            EXPECT_EQ(guardada.toString(), valida);
        else
            EXPECT_TRUE(guardada.isNull()) << guardada.toString().toStdString();
    }
}

// The optional columns left empty are stored as NULL, the clerk 0 among them.
TEST_F(ValidacaoAverbacao, EmptyOptionalColumnsAreStoredAsNull)
{
    // The only insert in this test, so the SELECT needs no WHERE to find its row.
    auto a = Averbacao();
    ASSERT_TRUE(Insere(*a)) << Textos().join("|").toStdString();
    auto con = NovaConexao();
    TComandoFirebird cmd(*con, "SELECT CODESCREVENTE, MOTIVO, DATA_MOTIVO, PROCESSOJUDICIAL, DATASENTENCAJUDICIAL, "
                               "ENVIADO_SIRC, MATRICULA_REF, DATA_DIGITADO, ALTERADO_SIRC FROM AVERBANASC");
    cmd.Abre();
    ASSERT_TRUE(cmd.Proximo());
    // The indexes follow the SELECT list: 0 to 6 are the optional columns, from CODESCREVENTE to
    // MATRICULA_REF.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(cmd.Nulo(i)) << i;
    // Averbacao() sets neither the typing date nor the SIRC flag, yet both come back filled:
    // today's date and N.
    EXPECT_EQ(cmd.Valor(7).toDate(), QDate::currentDate());
    EXPECT_EQ(cmd.Valor(8).toString(), "N");
}

class EstadoSIRC : public TTesteAverbacoes {
protected:
    // An annotation of birth 7 as SIRC left it: sent, current there or not.
    void Enviada(int p_Numero, const char* p_Alterado) const
    {
        // Written in plain SQL so that the sent date and the flag are exactly those of the case,
        // without passing through the save being tested. %1 appears twice, giving annotation 2 the
        // text TEXTO 2.
        Sql(QStringLiteral("INSERT INTO AVERBANASC (CODNASCIMENTO, NUMAVERBANASC, DATAREGISTRO, IMPRIME_NA_CERTIDAO, "
                           "AVERBACAO, TIPO_AVERB_ANOT, ENVIADO_SIRC, ALTERADO_SIRC) VALUES (7, %1, CURRENT_DATE, "
                           "'S', 'TEXTO %1', 'V', CURRENT_DATE - 3, '%2')")
                .arg(p_Numero)
                .arg(QLatin1String(p_Alterado)));
    }
    static std::unique_ptr<TAverbaNascCTR> Carrega(int p_Numero)
    {
        return TAverbaNascCTR::CarregaObjeto(
            QStringLiteral("7"), QString(), QString(),
            QStringLiteral(" CODNASCIMENTO = 7 AND NUMAVERBANASC = %1").arg(p_Numero));
    }
    // Reads the flag from the table, not from the object in memory, so it shows what the save
    // really stored.
    QString Alterado(int p_Numero) const
    {
        return Escalar(QStringLiteral("SELECT ALTERADO_SIRC FROM AVERBANASC WHERE CODNASCIMENTO = 7 AND "
                                      "NUMAVERBANASC = %1")
                           .arg(p_Numero))
            .toString();
    }
};

// The flag stays S only if it was S and the copy matches. An unchanged save does not raise N to S,
// and without a copy nothing proves the text unchanged, so the result is N.
TEST_F(EstadoSIRC, AnEditKeepsSIRCCurrentOnlyWhenNothingChanged)
{
    struct TCaso {
        const char* nome;
        const char* antes;
        bool mudaTexto;
        bool comCopia;
        const char* depois;
    } casos[] = {
        {"sent, current, unchanged", "S", false, true, "S"},
        {"sent, not current, unchanged", "N", false, true, "N"},
        {"sent, current, only the text changed", "S", true, true, "N"},
        {"sent, current, saved without the copy it was shown with", "S", false, false, "N"},
    };
    int numero = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Annotations 1 to 4 all belong to birth 7, one for each case, so no case sees the flag
        // left by another.
        Enviada(++numero, c.antes);
        auto a = Carrega(numero);
        ASSERT_EQ(a->NUMAVERBANASC, numero);
        std::unique_ptr<TAverbaNascCTR> copia;
        // The copy has to be taken before the text changes; taken afterwards it would match the
        // edited object and hide the change. Without it, copia stays null.
        if (c.comCopia)
            TModel::CopyObject(*a, copia);
        if (c.mudaTexto)
            a->AVERBACAO += QStringLiteral(" E MAIS");
        // Only a raw pointer is passed; the test keeps ownership of the copy.
        ASSERT_TRUE(Altera(*a, copia.get())) << Textos().join("|").toStdString();
        EXPECT_EQ(Alterado(numero), QLatin1String(c.depois));
    }
}

// Two tabs editing two annotations at once: each compares itself with its own
// copy, and a copy freed is never compared with.
TEST_F(EstadoSIRC, TwoAnnotationsEditedAtOnceEachAgainstItsOwnCopy)
{
    Enviada(1, "S");
    Enviada(2, "S");
    auto um = Carrega(1);
    auto dois = Carrega(2);
    std::unique_ptr<TAverbaNascCTR> copiaUm, copiaDois;
    TModel::CopyObject(*um, copiaUm);
    // Both copies exist before either save, and this one is the latest. If the objects shared one
    // copy, the unchanged first annotation would be compared with the second's and wrongly turn to
    // N.
    TModel::CopyObject(*dois, copiaDois);
    dois->AVERBACAO = QStringLiteral("TEXTO CORRIGIDO");
    ASSERT_TRUE(Altera(*um, copiaUm.get()));
    ASSERT_TRUE(Altera(*dois, copiaDois.get()));
    // Only the second text was edited, so the two flags must differ.
    EXPECT_EQ(Alterado(1), "S");
    EXPECT_EQ(Alterado(2), "N");

    // The first tab closes its copy; a later save of it is no longer known
    // to be what SIRC holds.
    Sql("UPDATE AVERBANASC SET ALTERADO_SIRC = 'S'");
    copiaUm.reset();
    // The object must forget a copy once it is destroyed, otherwise the next save would read freed
    // memory.
    EXPECT_EQ(um->CopiaAntiga(), nullptr);
    ASSERT_TRUE(Altera(*um, nullptr));
    // The text never changed and the flag had just been set back to S, so the missing copy alone
    // turns it to N.
    EXPECT_EQ(Alterado(1), "N");
}

}  // namespace
