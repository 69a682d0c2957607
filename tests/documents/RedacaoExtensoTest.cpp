// Numbers, dates and hours in words, and names and document phrases, as the
// office's documents print them.
#include "core/base/Numeros.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"
#include "tests/support/ApresentadorGravador.h"

#include <gtest/gtest.h>

namespace {

// Takes day, month and year in the order the expected texts print them, while QDate wants the year
// first.
TDateTime Dia(int d, int m, int a)
{
    return TDateTime::DeData(QDate(a, m, d));
}

// One input and its expected text, shared by the tables of tests that pass a single string.
struct TCasoTexto {
    QString entrada, esperado;
};

}  // namespace

// The last group that is not zero is joined with "E" when it is below 100 or a multiple of 100 and
// another group comes before it. So 1200 gives "UM MIL E DUZENTOS" and 1005 "UM MIL E CINCO", but
// 1234 has no "E" after "MIL". In 1500000 the last such group is the 500 of the thousands.
TEST(Extenso, ValoresEmPalavrasComOLigadorDoUltimoGrupo)
{
    // The blanks at both ends belong to the result and are compared as they are. Zero and negative
    // values give a single blank, not an empty text, and a value below 1 gives just its cents.
    const struct {
        double valor;
        QString esperado;
    } casos[] = {
        {14, QStringLiteral(" QUATORZE ")},
        {100, QStringLiteral("CEM ")},
        {1, QStringLiteral(" UM ")},
        {1.01, QStringLiteral(" UM E UM CENTAVO")},
        {0.5, QStringLiteral(" CINQUENTA CENTAVOS")},
        {1234.56, QStringLiteral(" UM MIL DUZENTOS E TRINTA E QUATRO E CINQUENTA E SEIS CENTAVOS")},
        {1200, QStringLiteral(" UM MIL E DUZENTOS ")},
        {1234, QStringLiteral(" UM MIL DUZENTOS E TRINTA E QUATRO ")},
        {2015, QStringLiteral(" DOIS MIL E QUINZE ")},
        {1005, QStringLiteral(" UM MIL E CINCO ")},
        {21005, QStringLiteral(" VINTE E UM MIL E CINCO ")},
        {1500000, QStringLiteral(" UM MILHÃO E QUINHENTOS MIL ")},
        {1985, QStringLiteral(" UM MIL NOVECENTOS E OITENTA E CINCO ")},
        {3000000, QStringLiteral(" TRÊS MILHÕES ")},
        {2000000000.02, QStringLiteral(" DOIS BILHÕES E DOIS CENTAVOS")},
        {0, QStringLiteral(" ")},
        {-5, QStringLiteral(" ")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(ValorPorExtenso(c.valor), c.esperado);
    }
    // 1e15 needs sixteen digits before the decimals. Five groups of three hold fifteen, so the
    // value is refused with an exception instead of being cut.
    EXPECT_THROW(ValorPorExtenso(1e15), EConversao);
}

// The argument is a text of three digits with leading zeros. The blanks in the result are uneven,
// as in "Cento e  Dez   ", and callers join the pieces first and reduce the blanks afterwards.
TEST(Extenso, CentenasGuardamOsBrancosQueOChamadorJunta)
{
    const TCasoTexto casos[] = {
        {QStringLiteral("000"), QStringLiteral(" ")},
        {QStringLiteral("100"), QStringLiteral("Cem ")},
        {QStringLiteral("101"), QStringLiteral("Cento e  Um ")},
        {QStringLiteral("110"), QStringLiteral("Cento e  Dez   ")},
        {QStringLiteral("011"), QStringLiteral(" Onze ")},
        {QStringLiteral("123"), QStringLiteral("Cento e  Vinte e  Três ")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(CentenaPorExtenso(c.entrada), c.esperado);
    }
}

// Hours 1, 21 and 22 take the feminine words "uma" and "duas" in small letters. Other hours, such
// as 14, show capitals and outer blanks like those ValorPorExtenso gives. Hour 0 is singular, and
// a full hour has no part for the minutes.
TEST(Extenso, HorasEmPalavrasEEmNumeros)
{
    const struct {
        QTime hora;
        QString extenso, numerica;
    } casos[] = {
        {QTime(14, 30), QStringLiteral(" QUATORZE  horas e  TRINTA  minutos"), QStringLiteral("14 horas e 30 minutos")},
        {QTime(1, 1), QStringLiteral("uma hora e  UM  minuto"), QStringLiteral("01 hora e 01 minuto")},
        {QTime(21, 0), QStringLiteral("vinte e uma horas"), QStringLiteral("21 horas")},
        {QTime(0, 0), QStringLiteral("zero hora"), QStringLiteral("00 hora")},
        {QTime(9, 5), QStringLiteral(" NOVE  horas e  CINCO  minutos"), QStringLiteral("09 horas e 05 minutos")},
        {QTime(22, 2), QStringLiteral("vinte e duas horas e  DOIS  minutos"), QStringLiteral("22 horas e 02 minutos")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hora.toString().toStdString());
        EXPECT_EQ(HoraPorExtenso(c.hora), c.extenso);
        EXPECT_EQ(HoraPorExtensoNumerica(c.hora), c.numerica);
    }
}

TEST(Extenso, MesesEDatasPorExtenso)
{
    EXPECT_EQ(RetornaNomeMes(3), QStringLiteral("MARÇO"));
    EXPECT_EQ(RetornaNomeMes(12), QStringLiteral("DEZEMBRO"));
    // Months outside 1 to 12 give an empty text and do not fail.
    EXPECT_TRUE(RetornaNomeMes(0).isEmpty());
    EXPECT_TRUE(RetornaNomeMes(13).isEmpty());

    // The year loses the "Um" that ValorPorExtenso puts before "Mil", but a day keeps its own:
    // 21/04/1900 still starts with "Vinte e Um". The 900 of 1900 is a multiple of 100, hence "Mil
    // e Novecentos". A default or negative TDateTime gives an empty text.
    const struct {
        TDateTime data;
        QString esperado;
    } casos[] = {
        {Dia(15, 3, 2015), QStringLiteral("Quinze de Março de Dois Mil e Quinze")},
        {Dia(31, 12, 1985), QStringLiteral("Trinta e Um de Dezembro de Mil Novecentos e Oitenta e Cinco")},
        {Dia(10, 5, 1900), QStringLiteral("Dez de Maio de Mil e Novecentos")},
        {Dia(21, 4, 1900), QStringLiteral("Vinte e Um de Abril de Mil e Novecentos")},
        {Dia(1, 3, 2015), QStringLiteral("Primeiro de Março de Dois Mil e Quinze")},
        {Dia(1, 1, 2000), QStringLiteral("Primeiro de Janeiro de Dois Mil")},
        {Dia(2, 6, 2024), QStringLiteral("Dois de Junho de Dois Mil e Vinte e Quatro")},
        {TDateTime(), QString()},
        {TDateTime(-3), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(DataPorExtenso(c.data), c.esperado);
    }
}

TEST(NomesFrases, NomesEmCaixaPropria)
{
    // Connectives go to small letters just between blanks, numerals and BR to capitals, and state
    // codes to capitals after a slash or hyphen, whatever case they came in. "III" counts as a
    // numeral at the end of the name too, and doubled blanks become one.
    const TCasoTexto casos[] = {
        {QStringLiteral("MARIA DA SILVA DOS SANTOS"), QStringLiteral("Maria da Silva dos Santos")},
        {QStringLiteral("JOAO D'AVILA NETO II"), QStringLiteral("Joao D'Avila Neto II")},
        {QStringLiteral("DOURADOS/MS"), QStringLiteral("Dourados/MS")},
        {QStringLiteral("ÂNGELA ÉRICA"), QStringLiteral("Ângela Érica")},
        {QStringLiteral("JOSE E MARIA"), QStringLiteral("Jose e Maria")},
        {QStringLiteral("RUA BR 163"), QStringLiteral("Rua BR 163")},
        {QStringLiteral("BR 163"), QStringLiteral("BR 163")},
        {QStringLiteral("PEDRO  SILVA"), QStringLiteral("Pedro Silva")},
        {QStringLiteral("LUIZ SEGUNDO III"), QStringLiteral("Luiz Segundo III")},
        {QStringLiteral("PAPA JOAO XIII DE ROMA"), QStringLiteral("Papa Joao XIII de Roma")},
        {QStringLiteral("ANA DAS DORES DO O'O"), QStringLiteral("Ana das Dores do O'O")},
        {QStringLiteral("CAMPO GRANDE-ms"), QStringLiteral("Campo Grande-MS")},
        {QStringLiteral("ÚRSULA ÇÃO"), QStringLiteral("Úrsula Ção")},
        {QString(), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(FormataNomeProprio(c.entrada), c.esperado);
    }
}

// The rewriting of a name as first written, substring by substring: the
// routine in use, which rewrites in place, must give the same text for any
// input.
QString NomeProprioReferencia(const QString& p_Nome)
{
    // Each numeral carries its blanks, so that the letters of a word such as "Ivo" are not taken
    // for one. The scan tries them in this order and stops at the first that fits.
    static const char* const romanos[] = {" I ",  " II ",  " III ", " IV ",  " V ",   " VI ",  " VII ", " VIII ",
                                          " IX ", " X ",   " XI ",  " XII ", " XIII ", " XIV ", " XV "};
    static const QStringList siglas = QStringLiteral("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN "
                                                     "RO RR RS SC SE SP TO")
                                          .split(QLatin1Char(' '));
    // Replaces as many characters as the new text has, so a piece of equal length leaves the
    // positions after it unchanged during the scan.
    const auto sobrescreve = [](QString& t, qsizetype p, const QString& n) { t.replace(p, n.size(), n); };
    if (p_Nome.isEmpty())
        return QString();
    // The whole name goes to small letters first, so the input's own capitals have no effect; the
    // rules below see just the capitals set here.
    QString r = p_Nome.toLower();
    // The check for an empty name above makes index 0 valid. A single QChar is raised to a single
    // QChar, so the length does not change, unlike with QString::toUpper, which turns "ß" into two
    // letters.
    r[0] = r[0].toUpper();
    for (qsizetype i = 1; i < r.size(); ++i)
        if (r[i - 1] == QLatin1Char(' ') && r[i] != QLatin1Char(' '))
            r[i] = r[i].toUpper();
    // The rules run at each position, and each one reads its piece again from r, so it sees what
    // earlier rules wrote. Moving one character at a time lets the blank that closes one
    // connective open the next, as in " De Do ".
    for (qsizetype i = 0; i < r.size(); ++i) {
        // Raises the letter after an apostrophe, which the step above left small because no blank
        // precedes it: "D'avila" becomes "D'Avila". Just "a" and "o" are covered.
        const QString dois = r.mid(i, 2);
        if (dois == QLatin1String("'a") || dois == QLatin1String("'o"))
            sobrescreve(r, i, dois.toUpper());
        const QString tres = r.mid(i, 3);
        if (tres == QLatin1String(" E "))
            sobrescreve(r, i, QStringLiteral(" e "));
        // Near the end of the name mid returns fewer than three characters, so the length is
        // checked before the first one is read. "-ms" becomes "-MS", while "-xx" is no code and
        // stays.
        if (tres.size() == 3 && (tres[0] == QLatin1Char('-') || tres[0] == QLatin1Char('/'))
            && siglas.contains(tres.mid(1).toUpper()))
            sobrescreve(r, i, tres.toUpper());
        // The blanks on both sides keep a name that starts with "De" or "Da", or that has a word
        // such as "Davi", out of this rule.
        const QString quatro = r.mid(i, 4);
        if (quatro == QLatin1String(" De ") || quatro == QLatin1String(" Da ") || quatro == QLatin1String(" Do "))
            sobrescreve(r, i, quatro.toLower());
        else if (quatro == QLatin1String(" Br "))
            sobrescreve(r, i, QStringLiteral(" BR "));
        const QString cinco = r.mid(i, 5);
        if (cinco == QLatin1String(" Das ") || cinco == QLatin1String(" Dos "))
            sobrescreve(r, i, cinco.toLower());
        // Six characters hold the longest numerals of the table with both blanks, such as " XIII
        // ". The comparison is made in capitals because r has "Xiii" at this point.
        const QString seisMaiusc = r.mid(i, 6).toUpper();
        QString seisSemFinal = seisMaiusc;
        // A numeral that ends the name has no blank after it. In "Neto Ii" the window at the blank
        // is " II", which equals " II " without its last character.
        while (seisSemFinal.endsWith(QLatin1Char(' ')))
            seisSemFinal.chop(1);
        for (const char* romano : romanos) {
            const QString numeral = QString::fromLatin1(romano);
            const qsizetype dentro = seisMaiusc.indexOf(numeral);
            if (dentro >= 0) {
                sobrescreve(r, i + dentro, numeral);
                break;
            }
            if (seisSemFinal == numeral.chopped(1)) {
                // Writes the window back in capitals with its trailing blanks, so nothing after
                // the numeral moves.
                sobrescreve(r, i, seisMaiusc);
                break;
            }
        }
    }
    // Blanks are reduced after the scan, since the rules above depend on the positions and blanks
    // of the text as it came.
    while (r.contains(QLatin1String("  ")))
        r.replace(QLatin1String("  "), QLatin1String(" "));
    r.replace(QLatin1String(" Br "), QLatin1String(" BR "));
    // A name that begins with "BR" has no blank before it, so the rules that look for " Br " pass
    // over it; "BR 163" needs this step.
    if (r.startsWith(QLatin1String("Br ")))
        r.replace(0, 3, QStringLiteral("BR "));
    return r;
}

TEST(NomesFrases, NomeProprioIgualAoDaReescritaPorPartes)
{
    // Pieces that touch every rule, the numerals, the state codes and
    // characters whose capital is two letters or lies outside Latin-1.
    const QStringList pecas = QStringLiteral(
        "MARIA|josé|DA|de|DO|das|DOS|e|E|BR|br|I|ii|III|iv|V|vi|VII|viii|IX|x|XI|xii|XIII|xiv|XV|xvi|ivo|XAVIER|"
        "d'avila|O'O|'a|'o|-ms|/sp|-Xx|/rj|ß|straße|ﬀ|İSTANBUL|ǰ|ÿ|µ|Ç|ção|-|/|'|  | |   ")
                                  .split(QLatin1Char('|'));
    // A fixed seed gives the same names on each run, so a failure can be repeated. The unsigned
    // arithmetic wraps around by definition of the type.
    quint32 semente = 12345;
    const auto sorteia = [&](quint32 p_Max) {
        semente = semente * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped. The result lies between 0 and p_Max - 1, and p_Max must not be 0.
        return (semente >> 8) % p_Max;
    };
    for (int caso = 0; caso < 20000; ++caso) {
        QString nome;
        const quint32 partes = 1 + sorteia(7);
        for (quint32 k = 0; k < partes; ++k) {
            nome += pecas[qsizetype(sorteia(quint32(pecas.size())))];
            // About one piece in three gets no blank after it and sticks to the next, which gives
            // inputs like "MARIA-ms" as well as doubled and trailing blanks.
            if (sorteia(3) != 0)
                nome += QLatin1Char(' ');
        }
        // Stops at the first difference. The brackets make blanks at the ends of the name visible
        // in the message.
        ASSERT_EQ(FormataNomeProprio(nome), NomeProprioReferencia(nome)) << "[" << nome.toStdString() << "]";
    }
}

TEST(NomesFrases, CaracteresDoNomeSaoConferidosComAMensagemQuandoPedida)
{
    // The recorder is shared by the whole program, so boxes left by another test must be cleared
    // before they are counted here. It has to be installed before the first call that may show a
    // message.
    auto& g = TApresentadorGravador::Global();
    g.Instala();
    g.Limpa();
    EXPECT_TRUE(ValidaCaracteresNome(QStringLiteral("D'ÁVILA-SOUZA"), true, QStringLiteral("Nome")));
    EXPECT_TRUE(ValidaCaracteresNome(QStringLiteral("ñandu ç"), true, QStringLiteral("Nome")));
    EXPECT_TRUE(ValidaCaracteresNome(QString(), true, QStringLiteral("Nome")));
    EXPECT_TRUE(g.caixas.isEmpty());
    // The second argument decides about the message, not about the result: the digit is refused
    // both times, but a box appears just when it is true.
    EXPECT_FALSE(ValidaCaracteresNome(QStringLiteral("JOÃO2"), false, QStringLiteral("Nome")));
    EXPECT_TRUE(g.caixas.isEmpty());
    EXPECT_FALSE(ValidaCaracteresNome(QStringLiteral("JOÃO2"), true, QStringLiteral("Nome do Pai")));
    // Fatal, because the next line reads the first box.
    ASSERT_EQ(g.caixas.size(), 1);
    EXPECT_EQ(g.caixas[0].texto, QStringLiteral("O Nome do Pai contém caracteres não permitidos:\r\nJOÃO2"));
    // 0xe3 is "ã" in Latin-1.
    EXPECT_TRUE(LetraPermitida(QChar(0xe3)));
    EXPECT_FALSE(LetraPermitida(QLatin1Char('.')));
}

TEST(NomesFrases, EstadosEnderecosEDocumentos)
{
    // The code must be in capitals: "ms" gives "**" just as an unknown code does. Other phrases
    // receive the same "**" as a state.
    const TCasoTexto estados[] = {
        {QStringLiteral("MS"), QStringLiteral("MATO GROSSO DO SUL")},
        {QStringLiteral("SP"), QStringLiteral("SÃO PAULO")},
        {QStringLiteral("ms"), QStringLiteral("**")},
        {QStringLiteral("XX"), QStringLiteral("**")},
    };
    for (const auto& c : estados) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(RetornaNomeEstado(c.entrada), c.esperado);
    }

    // The parts are trimmed and the city is put in name case, while the street and the complement
    // keep their own letters.
    EXPECT_EQ(MontaEndereco(QStringLiteral(" Rua das Flores "), QStringLiteral("10"), QStringLiteral("apto 2"),
                            QStringLiteral("Centro"), QStringLiteral(" DOURADOS "), QStringLiteral("MS")),
              QStringLiteral("Rua das Flores, nº 10, apto 2, Centro, Dourados/MS"));
    // Without a street there is no address, even when the other parts are filled.
    EXPECT_EQ(MontaEndereco(QStringLiteral("  "), QStringLiteral("10"), QStringLiteral("a"), QStringLiteral("b"),
                            QStringLiteral("c"), QStringLiteral("MS")),
              QString());
    // Empty parts drop out with their commas, but the slash after the city stays when the state is
    // empty.
    EXPECT_EQ(MontaEndereco(QStringLiteral("Rua A"), QString(), QString(), QString(), QStringLiteral("MARACAJU"),
                            QString()),
              QStringLiteral("Rua A, Maracaju/"));

    EXPECT_EQ(MontaNumeroOrgaoUF(QStringLiteral(" 5172093 "), QStringLiteral("SSP"), QStringLiteral("MS")),
              QStringLiteral("5172093-SSP/MS"));
    // The state depends on the issuing body: with a blank one the number stands alone although
    // "MS" was given. Without a number the whole text is empty.
    EXPECT_EQ(MontaNumeroOrgaoUF(QStringLiteral("5172093"), QStringLiteral(" "), QStringLiteral("MS")),
              QStringLiteral("5172093"));
    EXPECT_EQ(MontaNumeroOrgaoUF(QStringLiteral(" "), QStringLiteral("SSP"), QStringLiteral("MS")), QString());

    // The issuing body chooses the words before the number. The state "**" is printed after SSP
    // and SE/DPMAF but left out after OAB, which does print a real state.
    const struct {
        QString orgao, uf;
        bool prefixo;
        QString esperado;
    } identidades[] = {
        {QStringLiteral("SSP"), QStringLiteral("**"), true, QStringLiteral("Cédula de Identidade R.G. Nº 5172093 SSP/**")},
        {QStringLiteral("SEJUSP"), QStringLiteral("MS"), false, QStringLiteral("5172093 SEJUSP/MS")},
        {QStringLiteral("MEX"), QStringLiteral("DF"), true, QStringLiteral("Documento de Identificação nº 5172093 MEX/DF")},
        {QStringLiteral("SE/DPMAF"), QStringLiteral("**"), true, QStringLiteral("Documento de Identificação nº 5172093 SE/DPMAF")},
        {QStringLiteral("OAB"), QStringLiteral("**"), true, QStringLiteral("Carteira Profissional Nº 5172093 OAB")},
        {QStringLiteral("OAB"), QStringLiteral("MS"), false, QStringLiteral("5172093 OAB/MS")},
    };
    for (const auto& c : identidades) {
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(DescricaoDocumentoIdentidade(QStringLiteral("5172093"), c.orgao, c.uf, c.prefixo), c.esperado);
    }

    // The sex decides between "inscrita" and "inscrito", and a blank number gives no phrase at
    // all, not even the words before it.
    EXPECT_EQ(DescricaoInscricaoCPF(QStringLiteral("12345678909"), QStringLiteral("F")),
              QStringLiteral("inscrita no CPF/MF nº 123.456.789-09"));
    EXPECT_EQ(DescricaoInscricaoCPF(QStringLiteral("12345678909"), QStringLiteral("M")),
              QStringLiteral("inscrito no CPF/MF nº 123.456.789-09"));
    EXPECT_EQ(DescricaoInscricaoCPF(QStringLiteral("  "), QStringLiteral("M")), QString());

    EXPECT_EQ(DescricaoCTPS(QStringLiteral("12345"), QStringLiteral("001"), QStringLiteral("MS"), Dia(5, 3, 2010)),
              QStringLiteral("12345 série 001/MS expedida em 05/03/2010"));
    // Without a series the state is left out too, and an unset date drops the "expedida em" part.
    EXPECT_EQ(DescricaoCTPS(QStringLiteral("12345"), QString(), QStringLiteral("MS"), TDateTime()),
              QStringLiteral("12345"));
    EXPECT_EQ(DescricaoTituloEleitor(QStringLiteral("4520"), QStringLiteral("35"), QStringLiteral("120")),
              QStringLiteral("4520 da 35ª zona - seção 120"));
    // The section is printed just together with a zone; on its own it is ignored.
    EXPECT_EQ(DescricaoTituloEleitor(QStringLiteral("4520"), QString(), QStringLiteral("120")), QStringLiteral("4520"));
}

TEST(NomesFrases, DocumentosQualificacaoNomesECores)
{
    TDocumentosPessoa d;
    // Here the gender comes as the ending of the word, "A" for "inscrita", and not as the "F" or
    // "M" that DescricaoInscricaoCPF takes.
    d.LetraGenero = QStringLiteral("A");
    d.RGNumero = QStringLiteral("5172093");
    d.RGOrgao = QStringLiteral("SSP");
    d.RGUF = QStringLiteral("MS");
    d.RGExpedicao = Dia(2, 1, 2001);
    d.CNH = QStringLiteral(" 998877 ");
    d.CNHUF = QStringLiteral("MS");
    d.CNHValidade = Dia(3, 4, 2030);
    d.CPF = QStringLiteral("12345678909");
    // Fields left unset do not show: no issue date for the CTPS, no section for the voter's card.
    d.INSS2 = QStringLiteral("77");
    d.CTPSNumero = QStringLiteral("12345");
    d.Titulo = QStringLiteral("4520");
    d.TituloZona = QStringLiteral("35");
    d.TituloCidade = QStringLiteral("Dourados");
    d.TituloUF = QStringLiteral("MS");
    d.CartaoSUS = QStringLiteral("700");
    EXPECT_EQ(DescricaoDocumentosPessoa(d),
              QStringLiteral("RG nº 5172093-SSP/MS expedida em 02/01/2001, CNH nº 998877-DETRAN/MS validade até "
                             "03/04/2030, inscrita no CPF/MF nº 123.456.789-09, INSS nº 77, CTPS nº 12345, Título de "
                             "Eleitor nº 4520 da 35ª zona (Dourados/MS), Cartão SUS nº 700"));
    // No field filled gives an empty text, without commas left over.
    EXPECT_EQ(DescricaoDocumentosPessoa(TDocumentosPessoa()), QString());

    TQualificacaoPessoa q;
    q.Nome = QStringLiteral(" Maria Souza ");
    q.Sexo = QStringLiteral("F");
    q.Nacionalidade = QStringLiteral("brasileira");
    q.Profissao = QStringLiteral("professora");
    // The age follows this text without a comma, as in "solteira com 30 anos de idade".
    q.OutraQualificacao = QStringLiteral("solteira");
    q.Idade = 30;
    q.Naturalidade = QStringLiteral("CAMPO GRANDE");
    q.UFNaturalidade = QStringLiteral("MS");
    q.DataNascimento = Dia(7, 8, 1994);
    q.Endereco = QStringLiteral("Rua A");
    q.Numero = QStringLiteral("5");
    q.Cidade = QStringLiteral("DOURADOS");
    q.UF = QStringLiteral("MS");
    EXPECT_EQ(MontaQualificacaoPessoa(q),
              QStringLiteral("Maria Souza, nacionalidade brasileira, profissão professora, solteira com 30 anos de "
                             "idade, natural de Campo Grande/MS, nascida no dia 07/08/1994, residente na Rua A, nº 5, "
                             "Dourados/MS"));
    // The same person is used again with some fields changed. "**" drops the state after the
    // birthplace, age 0 drops the age, and the empty street drops the whole residence although
    // number and city are still set.
    q.UFNaturalidade = QStringLiteral("**");
    q.Sexo = QStringLiteral("M");
    q.Idade = 0;
    q.Endereco.clear();
    EXPECT_EQ(MontaQualificacaoPessoa(q),
              QStringLiteral("Maria Souza, nacionalidade brasileira, profissão professora, solteira, natural de Campo "
                             "Grande, nascido no dia 07/08/1994"));
    // The name is required: a blank one empties the whole description.
    q.Nome = QStringLiteral("  ");
    EXPECT_EQ(MontaQualificacaoPessoa(q), QString());

    // Names are compared after trimming, so " ANA " is no change. When one name of the two
    // changed, just that one is printed; when both did, they are joined with "e".
    EXPECT_EQ(DescricaoAlteracaoNomes(QStringLiteral("ANA"), QStringLiteral(" ANA "), QStringLiteral("JOSE"),
                                      QStringLiteral("JOSE")),
              QStringLiteral("NÃO HOUVE ALTERAÇÃO"));
    EXPECT_EQ(DescricaoAlteracaoNomes(QStringLiteral("ANA"), QStringLiteral("ANA LIMA"), QStringLiteral("JOSE"),
                                      QStringLiteral("JOSE SOUZA")),
              QStringLiteral("ANA LIMA e JOSE SOUZA"));
    EXPECT_EQ(DescricaoAlteracaoNomes(QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("JOSE"),
                                      QStringLiteral("JOSE SOUZA")),
              QStringLiteral("JOSE SOUZA"));

    // A code that is empty, "0" or not known gives "Ignorada".
    const TCasoTexto cores[] = {{QStringLiteral("1"), QStringLiteral("Branca")},
                                {QStringLiteral("5"), QStringLiteral("Indígena")},
                                {QStringLiteral("0"), QStringLiteral("Ignorada")},
                                {QString(), QStringLiteral("Ignorada")},
                                {QStringLiteral("9"), QStringLiteral("Ignorada")}};
    for (const auto& c : cores) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(DescricaoCorRaca(c.entrada), c.esperado);
    }
}

namespace {

// The values in words as the office's documents always wrote them: each
// group of three digits from the text of the value with its two decimals.
QString ValorReferencia(double p_Valor)
{
    // Zero and negative values skip the block below and come out as this single blank.
    QString texto = QStringLiteral(" ");
    if (p_Valor > 0) {
        // Eighteen characters are fifteen digits, the separator and two decimals. For 1234.56 the
        // first fifteen end in 001234 and the last two are 56.
        const QString escrito = FormataNumeroComZeros(18, 2, p_Valor);
        const QString inteiro = escrito.left(15);
        const int centavos = escrito.right(2).toInt();
        const qint64 parteInteira = inteiro.toLongLong();
        // The zero in front makes three digits of the two decimals, as CentenaPorExtenso expects:
        // 56 is read as "056".
        if (centavos > 0)
            texto = CentenaPorExtenso(QLatin1Char('0') + escrito.right(2))
                    + (centavos == 1 ? QStringLiteral("Centavo") : QStringLiteral("Centavos"));
        if (parteInteira > 0) {
            if (centavos > 0)
                texto = QStringLiteral(" E ") + texto;
            if (parteInteira != 1)
                texto = QLatin1Char(' ') + texto;
        }
        // One row per group from the left, with singular and plural; the units have no name. The
        // texts hold accents, so they are read as UTF-8 further down.
        static const char* const escalas[5][2] = {
            {"Trilhão", "Trilhões"}, {"Bilhão", "Bilhões"}, {"Milhão", "Milhões"}, {"Mil", "Mil"}, {"", ""}};
        // ultimo becomes the index of the last group that is not zero and antes the number of such
        // groups before it. For 1500000 the groups are 0, 0, 1, 500, 0, so ultimo is 3 and antes
        // is 1.
        int grupos[5] = {};
        int ultimo = -1, antes = 0;
        for (int g = 0; g < 5; ++g) {
            grupos[g] = inteiro.mid(g * 3, 3).toInt();
            if (grupos[g] > 0) {
                if (ultimo >= 0)
                    ++antes;
                ultimo = g;
            }
        }
        // The test of antes must come first: for a value such as 0.5 no group is filled and ultimo
        // is still -1, which is no index. For 1200 the last group is 200, a multiple of 100, so it
        // is linked; for 1234 it is 234 and is not.
        const bool liga = antes > 0 && (grupos[ultimo] < 100 || grupos[ultimo] % 100 == 0);
        // Runs from the units up to the trillions, because each group is put in front of the text
        // built so far.
        for (int g = 4; g >= 0; --g) {
            if (grupos[g] == 0)
                continue;
            texto = CentenaPorExtenso(inteiro.mid(g * 3, 3)) + QString::fromUtf8(escalas[g][grupos[g] == 1 ? 0 : 1])
                    + QStringLiteral("   ") + texto;
            // Added after the words of the last group, so that the "E" stands before them: "E
            // Duzentos" first, then "Um Mil" in front of it.
            if (g == ultimo && liga)
                texto = QStringLiteral("E ") + texto;
        }
    }
    QString r = texto;
    // The pieces bring their own blanks, so runs of them are reduced to one here; a single blank
    // at either end stays and is part of the result.
    while (r.contains(QLatin1String("  ")))
        r.replace(QLatin1String("  "), QLatin1String(" "));
    return r.toUpper();
}

}  // namespace

TEST(Extenso, ValorIgualAoDaEscritaPorGruposDoTexto)
{
    // Every whole value the documents meet most (days, years, hours,
    // counts), asked twice, then values of every size with and without cents.
    for (int volta = 0; volta < 2; ++volta)
        for (int v = 0; v <= 12000; ++v)
            ASSERT_EQ(ValorPorExtenso(v), ValorReferencia(v)) << v;
    // Another fixed seed, so the values are the same on each run; the 64-bit product wraps around.
    quint64 semente = 987654321;
    for (int caso = 0; caso < 20000; ++caso) {
        semente = semente * 6364136223846793005ull + 1442695040888963407ull;
        // The remainder keeps the value below 1e15, where ValorPorExtenso throws. The shift by 0
        // to 39 bits spreads the sizes, from fifteen digits down to thousands and less. Whole
        // numbers of this size are exact in a double.
        const qint64 inteiro = qint64((semente >> 11) % 999999999999999ull) >> (semente % 40);
        // One case in three gets cents from 0 to 99, on a whole part below 100 million.
        const double valor = caso % 3 == 0 ? double(inteiro % 100000000) + double((semente >> 3) % 100) / 100.0
                                           : double(inteiro);
        // The message shows the value without its cents, so the case number is needed to find it
        // again.
        ASSERT_EQ(ValorPorExtenso(valor), ValorReferencia(valor)) << qint64(valor) << " " << caso;
    }
}
