/*
 * Turns registry fields into the wording of documents: names with Portuguese capitals, addresses,
 * and descriptions of papers and persons. FormataNomeProprio lowers the text, raises the first
 * letter of each word and then walks it from left to right, handing each position to an in-place
 * rewriter or, for unusual characters, to a general one. The phrase builders write a comma
 * together with the part that follows it, so a part left out leaves no stray comma.
 * DescricaoDocumentosPessoa and MontaQualificacaoPessoa assemble whole phrases from the smaller
 * builders.
 */
#include "documents/redacao/NomesFrases.h"

#include "core/base/Mascaras.h"
#include "core/base/Texto.h"
#include "core/system/Mensagem.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Capitals only, since LetraPermitida raises the letter before it looks here. Blank and apostrophe
// are missing because ValidaCaracteresNome accepts them by itself.
const QString LetrasNome = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÁÀÂÃÄÉÈÊËÍÌÏÓÒÕÔÖÚÙÜÑÇ-");

// The blanks on both sides make a numeral match only as a whole word, so " I " is not found inside
// " II ". The longest entries have six characters, which sets the size of the window the rewriters
// look at.
const std::array<const char*, 15> Romanos = {" I ",   " II ",  " III ", " IV ",  " V ",  " VI ",  " VII ", " VIII ",
                                             " IX ",  " X ",   " XI ",  " XII ", " XIII ", " XIV ", " XV "};

// Each entry must have two capital letters: SiglaEstado reads characters 0 and 1 without checking
// the length.
const QStringList SiglasEstados = {
    QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
    QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
    QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
    QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
    QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
    QStringLiteral("SP"), QStringLiteral("TO")};

// RetornaNomeEstado cuts by position, so each entry needs two letters, the three characters of " -
// " and then the name.
const QStringList NomesEstados = {
    QStringLiteral("RO - RONDONIA"),          QStringLiteral("AC - ACRE"),
    QStringLiteral("AM - AMAZONAS"),          QStringLiteral("RR - RORAIMA"),
    QStringLiteral("PA - PARÁ"),              QStringLiteral("AP - AMAPÁ"),
    QStringLiteral("TO - TOCANTINS"),         QStringLiteral("MA - MARANHÃO"),
    QStringLiteral("PI - PIAUI"),             QStringLiteral("CE - CEARÁ"),
    QStringLiteral("RN - RIO GRANDE DO NORTE"), QStringLiteral("PB - PARAÍBA"),
    QStringLiteral("PE - PERNAMBUCO"),        QStringLiteral("AL - ALAGOAS"),
    QStringLiteral("SE - SERGIPE"),           QStringLiteral("BA - BAHIA"),
    QStringLiteral("MG - MINAS GERAIS"),      QStringLiteral("ES - ESPIRITO SANTO"),
    QStringLiteral("RJ - RIO DE JANEIRO"),    QStringLiteral("SP - SÃO PAULO"),
    QStringLiteral("PR - PARANÁ"),            QStringLiteral("SC - SANTA CATARINA"),
    QStringLiteral("RS - RIO GRANDE DO SUL"), QStringLiteral("MS - MATO GROSSO DO SUL"),
    QStringLiteral("MT - MATO GROSSO"),       QStringLiteral("GO - GOIÁS"),
    QStringLiteral("DF - DISTRITO FEDERAL")};

// Writes p_Novo over the characters of p_Texto from p_Pos on.
void Sobrescreve(QString& p_Texto, qsizetype p_Pos, const QString& p_Novo)
{
    // The count replaced is the length of the new text, so the length of the whole stays the same
    // as long as that range lies inside it.
    p_Texto.replace(p_Pos, p_Novo.size(), p_Novo);
}

QString DataTela(TDateTime p_Data)
{
    return p_Data.TextoData();
}

}  // namespace

namespace {

// One position of the name's rewriting, on texts built piece by piece: the
// form for windows holding a character whose capital is more than one
// character (ß, ligatures) or lies outside Latin-1.
void FormataPosicaoGeral(QString& r, qsizetype i)
{
    // Each window is cut from r again just before its test, so a step sees what the steps above it
    // changed. Near the end of the text mid gives a shorter window, which then fails the
    // comparisons with longer texts.
    const QString dois = r.mid(i, 2);
    if (dois == QLatin1String("'a") || dois == QLatin1String("'o"))
        Sobrescreve(r, i, dois.toUpper());

    const QString tres = r.mid(i, 3);
    if (tres == QLatin1String(" E "))
        Sobrescreve(r, i, QStringLiteral(" e "));
    // A state code after a hyphen or slash goes to capitals: "/sp" becomes "/SP". The size test
    // must come first, because the window can be shorter than three characters.
    if (tres.size() == 3 && (tres[0] == QLatin1Char('-') || tres[0] == QLatin1Char('/'))
        && SiglasEstados.contains(tres.mid(1).toUpper()))
        Sobrescreve(r, i, tres.toUpper());

    const QString quatro = r.mid(i, 4);
    // The leading blank is part of the match, so a name that opens with "Da" or "De" keeps its
    // capital there.
    if (quatro == QLatin1String(" De ") || quatro == QLatin1String(" Da ") || quatro == QLatin1String(" Do "))
        Sobrescreve(r, i, quatro.toLower());
    else if (quatro == QLatin1String(" Br "))
        Sobrescreve(r, i, QStringLiteral(" BR "));

    const QString cinco = r.mid(i, 5);
    if (cinco == QLatin1String(" Das ") || cinco == QLatin1String(" Dos "))
        Sobrescreve(r, i, cinco.toLower());

    const QString seis = r.mid(i, 6);
    const QString seisMaiusc = seis.toUpper();
    QString seisSemFinal = seisMaiusc;
    while (seisSemFinal.endsWith(QLatin1Char(' ')))
        seisSemFinal.chop(1);
    // The first numeral of the table found anywhere in the window is written back in capitals and
    // ends the search, so one position rewrites at most one numeral.
    for (const char* romano : Romanos) {
        const QString numeral = QString::fromLatin1(romano);
        const qsizetype dentro = seisMaiusc.indexOf(numeral);
        if (dentro >= 0) {
            Sobrescreve(r, i + dentro, numeral);
            break;
        }
        // A numeral that ends the name has no blank after it and the search above misses it. "Pio
        // Xii" gives the window " Xii", which equals " XII " without its last blank.
        if (seisSemFinal == numeral.chopped(1)) {
            Sobrescreve(r, i, seisMaiusc);
            break;
        }
    }
}

// Whether the capital of every character of the window is one Latin-1
// character: the window can then be rewritten in place.
bool JanelaSimples(const QChar* p_C, qsizetype p_N)
{
    // One character outside the range sends the window to FormataPosicaoGeral, where capitals are
    // made on whole texts and may change their length.
    for (qsizetype k = 0; k < p_N; ++k)
        if (p_C[k].unicode() > 0xFF || p_C[k].unicode() == 0xDF)
            return false;
    return true;
}

char16_t MaiusculaLatin1(char16_t c)
{
    // Works on a single character, so the result always fits in the place of the original.
    return QChar(c).toUpper().unicode();
}

// Whether the p_N characters are the first p_N of the Latin-1 text.
bool Iguais(const QChar* p_C, qsizetype p_N, const char* p_Texto)
{
    // The caller must see to it that p_N characters exist on both sides; no length is checked
    // here.
    for (qsizetype k = 0; k < p_N; ++k)
        if (p_C[k].unicode() != char16_t(uchar(p_Texto[k])))
            return false;
    return true;
}

bool SiglaEstado(char16_t a, char16_t b)
{
    // Expects capitals. Anything outside A to Z is turned away before the list is searched.
    if (a < u'A' || a > u'Z' || b < u'A' || b > u'Z')
        return false;
    for (const QString& s : SiglasEstados)
        if (s[0].unicode() == a && s[1].unicode() == b)
            return true;
    return false;
}

// The same rewriting of one position, in place, for a window of simple
// characters (the whole of a name in practice).
void FormataPosicaoSimples(QString& r, qsizetype i, qsizetype n)
{
    // Follows the same tests in the same order as FormataPosicaoGeral; a rule changed in one has
    // to change in the other, or names would come out differently depending on their characters.
    // Here n is the count of characters left in the text, and each test on n keeps the reads below
    // it inside the text.
    QChar* c = r.data() + i;
    if (n >= 2 && c[0] == u'\'' && (c[1] == u'a' || c[1] == u'o'))
        c[1] = QChar(char16_t(c[1].unicode() - 32));
    if (n >= 3) {
        if (c[0] == u' ' && c[1] == u'E' && c[2] == u' ')
            c[1] = u'e';
        else if (c[0] == u'-' || c[0] == u'/') {
            const char16_t a = MaiusculaLatin1(c[1].unicode());
            const char16_t b = MaiusculaLatin1(c[2].unicode());
            if (SiglaEstado(a, b)) {
                c[1] = QChar(a);
                c[2] = QChar(b);
            }
        }
    }
    // The outer blanks are tested once for both cases. Only the one letter that differs is
    // written: "D" goes down in " De ", "r" goes up in " Br ".
    if (n >= 4 && c[0] == u' ' && c[3] == u' ') {
        if (c[1] == u'D' && (c[2] == u'e' || c[2] == u'a' || c[2] == u'o'))
            c[1] = u'd';
        else if (c[1] == u'B' && c[2] == u'r')
            c[2] = u'R';
    }
    if (n >= 5 && c[0] == u' ' && c[1] == u'D' && (c[2] == u'a' || c[2] == u'o') && c[3] == u's' && c[4] == u' ')
        c[1] = u'd';

    // The numerals all open with a blank and a letter I, V or X.
    const qsizetype m = std::min<qsizetype>(n, 6);
    bool candidato = false;
    for (qsizetype k = 0; k + 1 < m && !candidato; ++k) {
        // Clearing bit 0x20 turns a small ASCII letter into its capital, so "i" and "I" pass the
        // same test. Windows without such a letter after a blank leave early and skip the fifteen
        // comparisons.
        const char16_t l = c[k + 1].unicode() & ~char16_t(0x20);
        candidato = c[k] == u' ' && (l == u'I' || l == u'V' || l == u'X');
    }
    if (!candidato)
        return;
    QChar maiusc[6];
    for (qsizetype k = 0; k < m; ++k)
        maiusc[k] = QChar(MaiusculaLatin1(c[k].unicode()));
    // Length without the closing blanks, for a numeral at the end of the name.
    qsizetype semFinal = m;
    while (semFinal > 0 && maiusc[semFinal - 1] == u' ')
        --semFinal;
    // Tries every place in the window for one numeral before going to the next, so that the order
    // of the table decides, as it does in the general form.
    for (const char* romano : Romanos) {
        const qsizetype tam = qsizetype(std::strlen(romano));
        for (qsizetype dentro = 0; dentro + tam <= m; ++dentro)
            if (Iguais(maiusc + dentro, tam, romano)) {
                for (qsizetype k = 0; k < tam; ++k)
                    c[dentro + k] = maiusc[dentro + k];
                return;
            }
        // The numeral lacks just its closing blank: for " Xii" semFinal is 4 and " XII " has 5
        // characters, so the window is written back as " XII".
        if (semFinal == tam - 1 && Iguais(maiusc, semFinal, romano)) {
            for (qsizetype k = 0; k < m; ++k)
                c[k] = maiusc[k];
            return;
        }
    }
}

}  // namespace

QString FormataNomeProprio(const QString& p_Nome)
{
    if (p_Nome.isEmpty())
        return QString();
    // "MARIA DE SOUZA E SILVA II" first becomes "Maria De Souza E Silva Ii"; the second loop then
    // lowers "De" and "E" and raises the numeral, giving "Maria de Souza e Silva II".
    QString r = p_Nome.toLower();
    r[0] = r[0].toUpper();
    for (qsizetype i = 1; i < r.size(); ++i)
        if (r[i - 1] == QLatin1Char(' ') && r[i] != QLatin1Char(' '))
            r[i] = r[i].toUpper();

    // Each position looks at the six characters from it on, as they stand
    // after the positions before it were rewritten.
    for (qsizetype i = 0; i < r.size(); ++i) {
        const qsizetype n = std::min<qsizetype>(r.size() - i, 6);
        // Only six characters need the test because the rewriters look no further. The in-place
        // form still receives the full remaining length and limits itself to six where that
        // matters.
        if (JanelaSimples(r.constData() + i, n))
            FormataPosicaoSimples(r, i, r.size() - i);
        else
            FormataPosicaoGeral(r, i);
    }

    r = RemoveEspacosDuplos(r);
    r.replace(QLatin1String(" Br "), QLatin1String(" BR "));
    // At the start of the name no blank comes before "Br", so the forms with a leading blank
    // cannot match it.
    if (r.startsWith(QLatin1String("Br ")))
        r.replace(0, 3, QStringLiteral("BR "));
    return r;
}

bool LetraPermitida(QChar p_Letra)
{
    return LetrasNome.contains(p_Letra.toUpper());
}

bool ValidaCaracteresNome(const QString& p_Nome, bool p_MostraMensagem, const QString& p_NomeCampo)
{
    // Stops at the first character refused, so one name shows at most one message. An empty name
    // passes, while digits and full stops do not.
    for (QChar c : p_Nome) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\'') || LetraPermitida(c))
            continue;
        if (p_MostraMensagem)
            CaixaMensagemSistema(QStringLiteral("O ") + p_NomeCampo + QStringLiteral(" contém caracteres não permitidos:\r\n")
                                     + p_Nome,
                                 QString(), MSG_INFORMACAO);
        return false;
    }
    return true;
}

QString RetornaNomeEstado(const QString& p_UF)
{
    // The comparison is exact, so a code in small letters is not found. "SP" gives "SÃO PAULO"; an
    // unknown code gives "**", the same mark that other builders here compare a state with before
    // leaving it out.
    for (const QString& e : NomesEstados)
        if (e.left(2) == p_UF)
            return e.mid(5);
    return QStringLiteral("**");
}

QString MontaEndereco(const QString& p_Endereco, const QString& p_Numero, const QString& p_Complemento,
                      const QString& p_Bairro, const QString& p_Cidade, const QString& p_UF)
{
    QString r = Apara(p_Endereco);
    // Without a street the other parts are dropped too and the address is empty, which
    // MontaQualificacaoPessoa uses to leave out the residence.
    if (r.isEmpty())
        return r;
    if (!p_Numero.isEmpty())
        r += QStringLiteral(", nº ") + p_Numero;
    if (!p_Complemento.isEmpty())
        r += QStringLiteral(", ") + p_Complemento;
    if (!p_Bairro.isEmpty())
        r += QStringLiteral(", ") + p_Bairro;
    // City and state are one part: the state is written only behind a city, as in "Rua A, nº 10,
    // Centro, Campinas/SP".
    if (!p_Cidade.isEmpty())
        r += QStringLiteral(", ") + FormataNomeProprio(Apara(p_Cidade)) + QLatin1Char('/') + p_UF;
    return r;
}

QString MontaNumeroOrgaoUF(const QString& p_Numero, const QString& p_Orgao, const QString& p_UF)
{
    QString r = Apara(p_Numero);
    if (r.isEmpty())
        return r;
    const QString orgao = Apara(p_Orgao);
    const QString uf = Apara(p_UF);
    // The state qualifies the issuing body and is written only with it: "123-SSP/SP", but just
    // "123" when the body is empty, whatever the state.
    if (!orgao.isEmpty()) {
        r += QLatin1Char('-') + orgao;
        if (!uf.isEmpty())
            r += QLatin1Char('/') + uf;
    }
    return r;
}

QString DescricaoDocumentoIdentidade(const QString& p_Numero, const QString& p_Orgao, const QString& p_UF,
                                     bool p_ComPrefixo)
{
    const QString numero = Apara(p_Numero);
    // These two bodies issue the civil identity card and get its wording. The match is exact, and
    // other bodies fall through to the wording for military or professional papers below.
    if (p_Orgao == QLatin1String("SSP") || p_Orgao == QLatin1String("SEJUSP"))
        return (p_ComPrefixo ? QStringLiteral("Cédula de Identidade R.G. Nº ") : QString()) + numero
               + QLatin1Char(' ') + p_Orgao + QLatin1Char('/') + p_UF;
    static const QStringList identificacao = {QStringLiteral("MAER"), QStringLiteral("MEX"), QStringLiteral("MD"),
                                              QStringLiteral("MMAR"), QStringLiteral("SE/DPMAF")};
    QString r;
    if (p_ComPrefixo)
        r = identificacao.contains(p_Orgao) ? QStringLiteral("Documento de Identificação nº ")
                                            : QStringLiteral("Carteira Profissional Nº ");
    r += numero + QLatin1Char(' ') + p_Orgao;
    // "**" stands for no state and leaves the slash out as well.
    if (p_UF != QLatin1String("**"))
        r += QLatin1Char('/') + p_UF;
    return r;
}

QString DescricaoInscricaoCPF(const QString& p_CPF, const QString& p_Sexo)
{
    if (Apara(p_CPF).isEmpty())
        return QString();
    // The ending follows the sex: "F" gives "inscrita", and other values, an empty one included,
    // give "inscrito".
    return QStringLiteral("inscrit") + IIF(p_Sexo == QLatin1String("F"), QStringLiteral("a"), QStringLiteral("o"))
           + QStringLiteral(" no CPF/MF nº ") + FormataCPF(p_CPF);
}

QString DescricaoCTPS(const QString& p_Numero, const QString& p_Serie, const QString& p_UF, TDateTime p_Data)
{
    QString r = Apara(p_Numero);
    if (r.isEmpty())
        return r;
    const QString serie = Apara(p_Serie);
    const QString uf = Apara(p_UF);
    // The state belongs to the series and is left out without one: "123 série 45/SP", but "123"
    // when the series is empty. The date does not depend on either.
    if (!serie.isEmpty()) {
        r += QStringLiteral(" série ") + serie;
        if (!uf.isEmpty())
            r += QLatin1Char('/') + uf;
    }
    if (p_Data.Valor() > 0)
        r += QStringLiteral(" expedida em ") + DataTela(p_Data);
    return r;
}

QString DescricaoTituloEleitor(const QString& p_Numero, const QString& p_Zona, const QString& p_Secao)
{
    QString r = Apara(p_Numero);
    if (r.isEmpty())
        return r;
    const QString zona = Apara(p_Zona);
    const QString secao = Apara(p_Secao);
    // A section is written only behind its zone, so a section without a zone is dropped.
    if (!zona.isEmpty()) {
        r += QStringLiteral(" da ") + zona + QStringLiteral("ª zona");
        if (!secao.isEmpty())
            r += QStringLiteral(" - seção ") + secao;
    }
    return r;
}

QString DescricaoDocumentosPessoa(const TDocumentosPessoa& d)
{
    // Each document present adds one finished part and the join puts the commas between them, so
    // no part needs to know whether another comes before it. The order of the blocks is the order
    // in the text.
    QStringList partes;
    if (!d.RGNumero.isEmpty()) {
        QString p = QStringLiteral("RG nº ") + MontaNumeroOrgaoUF(d.RGNumero, d.RGOrgao, d.RGUF);
        if (d.RGExpedicao.Valor() > 0)
            p += QStringLiteral(" expedida em ") + DataTela(d.RGExpedicao);
        partes << p;
    }
    if (!d.CNH.isEmpty()) {
        QString p = QStringLiteral("CNH nº ") + Apara(d.CNH);
        if (!Apara(d.CNHUF).isEmpty())
            p += QStringLiteral("-DETRAN/") + Apara(d.CNHUF);
        if (d.CNHExpedicao.Valor() > 0)
            p += QStringLiteral(" expedida em ") + DataTela(d.CNHExpedicao);
        if (d.CNHValidade.Valor() > 0)
            p += QStringLiteral(" validade até ") + DataTela(d.CNHValidade);
        partes << p;
    }
    // The ending comes from the letter in LetraGenero, not from a test of the sex: "A" gives
    // "inscrita".
    if (!d.CPF.isEmpty())
        partes << QStringLiteral("inscrit") + d.LetraGenero.toLower() + QStringLiteral(" no CPF/MF nº ") + FormataCPF(d.CPF);
    if (!d.Passaporte.isEmpty()) {
        QString p = QStringLiteral("Passaporte nº ") + d.Passaporte;
        if (d.PassaporteExpedicao.Valor() > 0)
            p += QStringLiteral(" expedido em ") + DataTela(d.PassaporteExpedicao);
        if (d.PassaporteValidade.Valor() > 0)
            p += QStringLiteral(" válido até ") + DataTela(d.PassaporteValidade);
        partes << p;
    }
    if (!d.PIS.isEmpty())
        partes << QStringLiteral("PIS/PASEP nº ") + d.PIS;
    for (const QString& inss : {d.INSS1, d.INSS2, d.INSS3})
        if (!inss.isEmpty())
            partes << QStringLiteral("INSS nº ") + inss;
    // DescricaoCTPS starts at the number, so the label is put in front here; the voter card below
    // does the same.
    if (!d.CTPSNumero.isEmpty())
        partes << QStringLiteral("CTPS nº ") + DescricaoCTPS(d.CTPSNumero, d.CTPSSerie, d.CTPSUF, d.CTPSExpedicao);
    if (!d.Titulo.isEmpty()) {
        QString p = QStringLiteral("Título de Eleitor nº ") + DescricaoTituloEleitor(d.Titulo, d.TituloZona, d.TituloSecao);
        if (!d.TituloCidade.isEmpty())
            p += QStringLiteral(" (") + d.TituloCidade + QLatin1Char('/') + d.TituloUF + QLatin1Char(')');
        partes << p;
    }
    if (!d.CartaoSUS.isEmpty())
        partes << QStringLiteral("Cartão SUS nº ") + d.CartaoSUS;
    return partes.join(QStringLiteral(", "));
}

QString DescricaoAlteracaoNomes(const QString& p_NomeAnterior1, const QString& p_NomeNovo1,
                                const QString& p_NomeAnterior2, const QString& p_NomeNovo2)
{
    const QString anterior1 = Apara(p_NomeAnterior1), novo1 = Apara(p_NomeNovo1);
    const QString anterior2 = Apara(p_NomeAnterior2), novo2 = Apara(p_NomeNovo2);
    QString r;
    // A name counts as changed only if the new one is filled in and differs from the old one after
    // trimming. The comparison tells small letters from capitals.
    if (!novo1.isEmpty() && novo1 != anterior1)
        r = novo1;
    if (!novo2.isEmpty() && novo2 != anterior2)
        r += (r.isEmpty() ? QString() : QStringLiteral(" e ")) + novo2;
    return r.isEmpty() ? QStringLiteral("NÃO HOUVE ALTERAÇÃO") : r;
}

QString MontaQualificacaoPessoa(const TQualificacaoPessoa& q)
{
    QString r = Apara(q.Nome);
    // Without a name there is no description, whatever else is filled in.
    if (r.isEmpty())
        return r;
    if (!q.Nacionalidade.isEmpty())
        r += QStringLiteral(", nacionalidade ") + q.Nacionalidade;
    if (!q.Profissao.isEmpty())
        r += QStringLiteral(", profissão ") + q.Profissao;
    if (!q.OutraQualificacao.isEmpty())
        r += QStringLiteral(", ") + q.OutraQualificacao;
    // The age carries no comma because it continues the part before it. An age of 0 counts as
    // unknown.
    if (q.Idade > 0)
        r += QStringLiteral(" com ") + QString::number(q.Idade) + QStringLiteral(" anos de idade");
    if (!q.Naturalidade.isEmpty()) {
        r += QStringLiteral(", natural de ") + FormataNomeProprio(Apara(q.Naturalidade));
        // "**" means that no state is known, and only the city is written.
        if (q.UFNaturalidade != QLatin1String("**"))
            r += QLatin1Char('/') + q.UFNaturalidade;
    }
    if (q.DataNascimento.Valor() > 0)
        r += QStringLiteral(", nascid") + IIF(q.Sexo == QLatin1String("F"), QStringLiteral("a"), QStringLiteral("o"))
             + QStringLiteral(" no dia ") + DataTela(q.DataNascimento);
    // Built first and tested as a whole, because "residente na" must not appear without an address
    // after it.
    const QString endereco = MontaEndereco(q.Endereco, q.Numero, q.Complemento, q.Bairro, q.Cidade, q.UF);
    if (!endereco.isEmpty())
        r += QStringLiteral(", residente na ") + endereco;
    return r;
}

QString DescricaoCorRaca(const QString& p_Codigo)
{
    static const QStringList cores = {QStringLiteral("Branca"), QStringLiteral("Preta"), QStringLiteral("Amarela"),
                                      QStringLiteral("Parda"), QStringLiteral("Indígena")};
    bool ok = false;
    const int n = p_Codigo.toInt(&ok);
    // toInt also accepts forms such as "01" or "+1", so the length test is what limits the code to
    // one digit. Code 1 is entry 0, "Branca", and code 5 is entry 4, "Indígena"; anything else is
    // "Ignorada".
    if (ok && p_Codigo.size() == 1 && n >= 1 && n <= 5)
        return cores[n - 1];
    return QStringLiteral("Ignorada");
}
