/*
 * Writes the five CARTINF files as fixed-width text, one line per record. Each record type
 * supplies a layout, a table of member, width and rule; Linha walks that table and puts the common
 * header in front, Campo brings each value to its width, and Grava writes the lines and throws on
 * a file error. The position of a field follows only from the widths before it, so changing one
 * row of a layout shifts everything after it.
 */
#include "exports/ibge/ArquivosCARTINF.h"

#include "core/base/Texto.h"

#include <QByteArray>
#include <QFile>
#include <QStringEncoder>

namespace {

using R = TRegraCARTINF;

// The fields are measured after this conversion. Windows-1252 takes one byte for a character:
// "São" is 3 bytes, while in UTF-8 it would be 4 and push the later columns out of place.
QByteArray Ansi(const QString& p_Texto)
{
    // encode() returns a lazy object that refers to the encoder; the conversion to QByteArray
    // happens in the return, while the encoder still exists. With an auto return type it would
    // outlive it.
    QStringEncoder codificador("windows-1252");
    return codificador.encode(p_Texto);
}

// The field in its width; widths and cuts count the file's bytes.
QByteArray Campo(const QString& p_Valor, int p_Largura, TRegraCARTINF p_Regra, char p_Preenchimento = ' ')
{
    // Rule N trims the value and fills with zeros on the left: "123" in width 7 gives "0000123".
    // The fill character passed in plays no part here.
    if (p_Regra == R::N) {
        const QString valor = Apara(p_Valor);
        // Blank means not informed and becomes all nines, so a real zero has to arrive as "0": in
        // width 2, "" gives "99" and "0" gives "00".
        if (valor.isEmpty())
            return QByteArray(p_Largura, '9');
        // A value that is too long keeps its first bytes: "12345678" in width 7 gives "1234567".
        const QByteArray bytes = Ansi(valor);
        return bytes.size() >= p_Largura ? bytes.left(p_Largura) : QByteArray(p_Largura - bytes.size(), '0') + bytes;
    }
    // Every other rule leaves the value untrimmed, aligned left and filled on the right, so an
    // empty value becomes the fill character alone, never nines.
    const QByteArray bytes = Ansi(p_Valor);
    return bytes.size() >= p_Largura ? bytes.left(p_Largura)
                                     : bytes + QByteArray(p_Largura - bytes.size(), p_Preenchimento);
}

// Positions 1 to 14 of every line; the summary file fills them with "0".
QByteArray Cabecalho(const TCabecalhoCARTINF& p_Cabecalho, bool p_ComZeros)
{
    // The widths 2+5+2+2+1+2 make the 14 positions. Rule T is used throughout, so a missing part
    // shows as blanks or zeros and not as nines.
    const char fill = p_ComZeros ? '0' : ' ';
    return Campo(p_Cabecalho.UF_PESQUISA, 2, R::T, fill) + Campo(p_Cabecalho.MUN_PESQUISA, 5, R::T, fill) +
           Campo(p_Cabecalho.DIST_PESQUISA, 2, R::T, fill) + Campo(p_Cabecalho.COD_CARTORIO, 2, R::T, fill) +
           Campo(p_Cabecalho.TRIM_PESQUISA, 1, R::T, fill) + Campo(p_Cabecalho.ANO_PESQUISA, 2, R::T, fill);
}

template <class TRegistro>
QByteArray Linha(const TCabecalhoCARTINF& p_Cabecalho, const TRegistro& p_Registro, bool p_CabecalhoComZeros,
                 bool p_MarcaCancelados)
{
    // The third row of the layout is read by index for the cancel mark, so a layout needs at least
    // three rows, and with p_MarcaCancelados its first three must stay book, term and mark.
    const auto& layout = TRegistro::Layout();
    QByteArray linha = Cabecalho(p_Cabecalho, p_CabecalhoComZeros);
    int tamanho = linha.size();
    for (const auto& c : layout)
        tamanho += c.largura;
    // A cancelled entry keeps only its book, its term and the mark "98".
    const bool cancelado = p_MarcaCancelados && p_Registro.*(layout[2].valor) == QLatin1String("98");
    // A cancelled line stops after three fields, 14+12+7+2 = 35 bytes.
    for (size_t i = 0; i < layout.size() && (!cancelado || i < 3); ++i)
        linha += Campo(p_Registro.*(layout[i].valor), layout[i].largura, layout[i].regra);
    // Only a cancelled line is short here, as Campo always returns the full width. A cancelled
    // birth gets 112-35 = 77 blanks.
    if (linha.size() < tamanho)
        linha += QByteArray(tamanho - linha.size(), ' ');
    return linha;
}

}  // namespace

template <class TRegistro>
bool TListaCARTINF<TRegistro>::Grava(const TCabecalhoCARTINF& p_Cabecalho, const QString& p_NomeArquivo,
                                      bool p_CabecalhoComZeros, bool p_MarcaCancelados) const
{
    // Plain concatenation: CAMINHO_ARQUIVO has to bring its own trailing separator.
    const QString nome = p_Cabecalho.CAMINHO_ARQUIVO + p_NomeArquivo;
    QFile arquivo(nome);
    // Truncate replaces an earlier file, and an empty list leaves an empty one. Without the Text
    // flag the "\r\n" below is written as it stands; with it, Windows would add a second "\r".
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EArquivoCARTINF(nome, arquivo.errorString());
    for (const auto& registro : m_Registros) {
        const QByteArray linha = Linha(p_Cabecalho, *registro, p_CabecalhoComZeros, p_MarcaCancelados) + "\r\n";
        // write() may only fill the buffer, so each line is flushed to make a full disk show up at
        // once. Lines already written stay in the file when this throws.
        if (arquivo.write(linha) != linha.size() || !arquivo.flush())
            throw EArquivoCARTINF(nome, arquivo.errorString());
    }
    arquivo.close();
    // Closing can fail too, so the error is checked once more afterwards.
    if (arquivo.error() != QFileDevice::NoError)
        throw EArquivoCARTINF(nome, arquivo.errorString());
    // The result is never false; failure reaches the caller as EArquivoCARTINF.
    return true;
}

// Grava is defined in this source file, so each record type needs its instantiation here, below
// the definition; a new type without one fails at link time.
template class TListaCARTINF<TCARTINF01>;
template class TListaCARTINF<TCARTINF02>;
template class TListaCARTINF<TCARTINF03>;
template class TListaCARTINF<TCARTINF04>;
template class TListaCARTINF<TCARTINF10>;

// The four files of acts use a blank-filled header and honour the "98" mark.
bool TCARTINF01List::GravaCARTINF01(const TCabecalhoCARTINF& o_Cabecalho) const
{
    return Grava(o_Cabecalho, o_Cabecalho.ARQUIVO_CARTINF01, false, true);
}

bool TCARTINF02List::GravaCARTINF02(const TCabecalhoCARTINF& o_Cabecalho) const
{
    return Grava(o_Cabecalho, o_Cabecalho.ARQUIVO_CARTINF02, false, true);
}

bool TCARTINF03List::GravaCARTINF03(const TCabecalhoCARTINF& o_Cabecalho) const
{
    return Grava(o_Cabecalho, o_Cabecalho.ARQUIVO_CARTINF03, false, true);
}

bool TCARTINF04List::GravaCARTINF04(const TCabecalhoCARTINF& o_Cabecalho) const
{
    return Grava(o_Cabecalho, o_Cabecalho.ARQUIVO_CARTINF04, false, true);
}

// The flags are reversed here. The third field of this layout is ULT_TRIMES, where "98" can be an
// ordinary number, so testing for the mark would cut off a valid line.
bool TCARTINF10List::GravaCARTINF10(const TCabecalhoCARTINF& o_Cabecalho) const
{
    return Grava(o_Cabecalho, o_Cabecalho.ARQUIVO_CARTINF10, true, false);
}

// Births, 112 bytes a line.
const std::vector<TCampoCARTINF<TCARTINF01>>& TCARTINF01::Layout()
{
    using C = TCARTINF01;
    // With the header in front, NUM_LIVRO takes positions 15 to 26, NUM_REGLIV 27 to 33 and
    // DATAREGDIA 34 to 35. The widths here add up to 98, and 98+14 = 112. The table is built on
    // the first call and then shared.
    static const std::vector<TCampoCARTINF<C>> layout = {
        {&C::NUM_LIVRO, 12, R::T},        {&C::NUM_REGLIV, 7, R::N},       {&C::DATAREGDIA, 2, R::N},
        {&C::DATAREGMES, 2, R::N},        {&C::DATA_NASC, 8, R::T},        {&C::LOCAL_NASC, 1, R::N},
        {&C::COD_UF_NASC, 2, R::T},       {&C::COD_MUNIC_NASC, 5, R::T},   {&C::GEMEO, 1, R::N},
        {&C::SEXO, 1, R::N},              {&C::COD_UF_NASC_PAI, 2, R::T},  {&C::COD_PAIS_NASC_PAI, 3, R::T},
        {&C::COD_UF_NASC_MAE, 2, R::T},   {&C::COD_PAIS_NASC_MAE, 3, R::T}, {&C::COD_UF_RES_MAE, 2, R::T},
        {&C::COD_MUNIC_RES_MAE, 5, R::T}, {&C::COD_PAIS_RES_MAE, 3, R::T}, {&C::IDADE_GENI, 2, R::N},
        {&C::DN, 35, R::T},
    };
    return layout;
}

// Marriages, 105 bytes a line.
const std::vector<TCampoCARTINF<TCARTINF02>>& TCARTINF02::Layout()
{
    using C = TCARTINF02;
    // DATA_CASAM follows rule N and the birth dates rule T: left empty, the first gives eight
    // nines and the others eight blanks. The place codes are grouped by spouse, state,
    // municipality and country together, first for birth and then for residence.
    static const std::vector<TCampoCARTINF<C>> layout = {
        {&C::NUM_LIVRO, 12, R::T},          {&C::NUM_REGLIV, 7, R::N},           {&C::DATAREGDIA, 2, R::N},
        {&C::DATAREGMES, 2, R::N},          {&C::DATA_CASAM, 8, R::N},           {&C::SEXO_CONJ1, 1, R::N},
        {&C::SEXO_CONJ2, 1, R::N},          {&C::ESTCIV_CONJ1, 1, R::N},         {&C::ESTCIV_CONJ2, 1, R::N},
        {&C::DATA_NASC_CONJ1, 8, R::T},     {&C::DATA_NASC_CONJ2, 8, R::T},      {&C::COD_UF_NASC_CONJ1, 2, R::T},
        {&C::COD_MUNIC_NASC_CONJ1, 5, R::T}, {&C::COD_PAIS_NASC_CONJ1, 3, R::T}, {&C::COD_UF_NASC_CONJ2, 2, R::T},
        {&C::COD_MUNIC_NASC_CONJ2, 5, R::T}, {&C::COD_PAIS_NASC_CONJ2, 3, R::T}, {&C::COD_UF_RES_CONJ1, 2, R::T},
        {&C::COD_MUNIC_RES_CONJ1, 5, R::T}, {&C::COD_PAIS_RES_CONJ1, 3, R::T},  {&C::COD_UF_RES_CONJ2, 2, R::T},
        {&C::COD_MUNIC_RES_CONJ2, 5, R::T}, {&C::COD_PAIS_RES_CONJ2, 3, R::T},
    };
    return layout;
}

// Deaths, 103 bytes a line.
const std::vector<TCampoCARTINF<TCARTINF03>>& TCARTINF03::Layout()
{
    using C = TCARTINF03;
    // IDADE has three positions, so "45" is written "045", and TIPO_TEMPO right after it gives its
    // unit. The widths add up to 89, plus 14 for the header.
    static const std::vector<TCampoCARTINF<C>> layout = {
        {&C::NUM_LIVRO, 12, R::T},    {&C::NUM_REGLIV, 7, R::N},   {&C::DATAREGDIA, 2, R::N},
        {&C::DATAREGMES, 2, R::N},    {&C::DATA_OBITO, 8, R::T},   {&C::NATUREZA, 1, R::N},
        {&C::LOCAL, 1, R::N},         {&C::COD_UF_RES, 2, R::T},   {&C::COD_MUNIC_RES, 5, R::T},
        {&C::COD_PAIS_RES, 3, R::T},  {&C::SEXO, 1, R::N},         {&C::IDADE, 3, R::N},
        {&C::TIPO_TEMPO, 1, R::N},    {&C::EST_CIV, 1, R::N},      {&C::COD_UF_NASC, 2, R::T},
        {&C::COD_PAIS_NASC, 3, R::T}, {&C::NUM_DO, 35, R::T},
    };
    return layout;
}

// Stillbirths, 105 bytes a line.
const std::vector<TCampoCARTINF<TCARTINF04>>& TCARTINF04::Layout()
{
    using C = TCARTINF04;
    // Unlike the births there is no date after DATAREGMES, so LOCAL_NASC already stands at
    // position 38. GESTACAO comes between IDADE_GENI and the closing 35-byte field; the widths add
    // up to 91.
    static const std::vector<TCampoCARTINF<C>> layout = {
        {&C::NUM_LIVRO, 12, R::T},        {&C::NUM_REGLIV, 7, R::N},       {&C::DATAREGDIA, 2, R::N},
        {&C::DATAREGMES, 2, R::N},        {&C::LOCAL_NASC, 1, R::N},       {&C::COD_UF_NASC, 2, R::T},
        {&C::COD_MUNIC_NASC, 5, R::T},    {&C::GEMEO, 1, R::N},            {&C::SEXO, 1, R::N},
        {&C::COD_UF_NAT_PAI, 2, R::T},    {&C::COD_PAIS_NAC_PAI, 3, R::T}, {&C::COD_UF_NAT_MAE, 2, R::T},
        {&C::COD_PAIS_NAC_MAE, 3, R::T},  {&C::COD_UF_RES_MAE, 2, R::T},   {&C::COD_MUNIC_RES_MAE, 5, R::T},
        {&C::COD_PAIS_RES_MAE, 3, R::T},  {&C::IDADE_GENI, 2, R::N},       {&C::GESTACAO, 1, R::N},
        {&C::DOF, 35, R::T},
    };
    return layout;
}

// Book summaries, 68 bytes a line.
const std::vector<TCampoCARTINF<TCARTINF10>>& TCARTINF10::Layout()
{
    using C = TCARTINF10;
    // The totals follow rule N, so a book without deaths needs "0" to give "00000"; an empty text
    // would give "99999".
    static const std::vector<TCampoCARTINF<C>> layout = {
        {&C::NUM_LIVRO, 12, R::T}, {&C::PRI_TRIMES, 7, R::N}, {&C::ULT_TRIMES, 7, R::N}, {&C::TNASCIDOS, 5, R::N},
        {&C::TCASAMENTO, 5, R::N}, {&C::TOBITOS, 5, R::N},    {&C::TOBITOS_FE, 5, R::N}, {&C::ANULADOS, 4, R::N},
        {&C::REPETIDOS, 4, R::N},
    };
    return layout;
}
