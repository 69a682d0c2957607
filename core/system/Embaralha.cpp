/*
 * Turns text into a scrambled printable form and back, with a key derived from the installation's
 * 14-digit number. NumeroEmpresaChave reads that number, and ChaveCriptografia makes the key
 * through RetornaCodigoTexto and RetornaDigitosChave. CodificaTexto then encodes the text as
 * Windows-1252 bytes, runs them through Fluxo and packs them with Empacota; DecodificaTexto takes
 * the same steps backwards. Both directions need the same key, since the stored text carries no
 * mark of the one used.
 */
#include "core/system/Embaralha.h"

#include "core/system/ArquivoIni.h"
#include "core/system/PastaPrograma.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

// These values fix the scrambled form of every stored value: changing any
// of them makes the values stored before unreadable.
const char ALFABETO[] = "Klt892FMi376f_b1kBXjCULcQPezhYorJyaINpgGDvRSHuT-4x0mVOWEA5wnZqds";
constexpr uint16_t MULTIPLICADOR = 40503;
constexpr uint16_t ADICIONAL = 13849;
const QString DIGITOS_FIXOS = QStringLiteral("8305174926");
constexpr int DESLOCAMENTO_CODIGO = 7;
constexpr int PESOS_PRIMEIRO[9] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int PESOS_SEGUNDO[10] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int INICIO_FAIXA_DIGITOS = 150;
constexpr int DESLOCAMENTO_CHAVE = 47000;

// 64 characters plus the terminating zero that sizeof counts.
static_assert(sizeof(ALFABETO) == 65, "the alphabet has 64 characters");

// Position in ALFABETO for each byte value, or -1 for a character outside it. Built on the first
// call and then shared.
const std::array<int, 256>& Inverso()
{
    static const std::array<int, 256> inverso = [] {
        std::array<int, 256> v;
        v.fill(-1);
        for (int i = 0; i < 64; ++i)
            v[static_cast<unsigned char>(ALFABETO[i])] = i;
        return v;
    }();
    return inverso;
}

int ValorDigito(QChar p_C)
{
    const int d = p_C.digitValue();
    return d < 0 ? 0 : d;
}

// Weighted sum modulo 11, with a remainder of 10 turned into 0: a sum of 40 gives 7, and a sum of
// 21 gives 0.
int DigitoMod11(const int* p_Digitos, const int* p_Pesos, int p_Quantidade)
{
    int soma = 0;
    for (int i = 0; i < p_Quantidade; ++i)
        soma += p_Digitos[i] * p_Pesos[i];
    const int resto = soma % 11;
    return resto > 9 ? 0 : resto;
}

// The keyed stream; the key always moves with the scrambled byte.
QByteArray Fluxo(const QByteArray& p_Entrada, int p_Chave, bool p_Codificando)
{
    uint16_t chave = static_cast<uint16_t>(p_Chave);
    QByteArray saida(p_Entrada.size(), '\0');
    for (qsizetype i = 0; i < p_Entrada.size(); ++i) {
        const uint8_t entrada = static_cast<uint8_t>(p_Entrada[i]);
        // The key's high byte masks the data, and the same XOR undoes it: key 47150 has the high
        // byte 184, so byte 65 becomes 249, and 249 becomes 65 again.
        const uint8_t resultado = entrada ^ static_cast<uint8_t>(chave >> 8);
        saida[i] = static_cast<char>(resultado);
        // The scrambled byte is the output when encoding and the input when decoding. Feeding that
        // same byte into the key keeps both directions in step.
        const uint8_t embaralhado = p_Codificando ? resultado : entrada;
        chave = static_cast<uint16_t>(static_cast<uint16_t>(chave + embaralhado) * MULTIPLICADOR + ADICIONAL);
    }
    return saida;
}

// Packs three bytes into four characters of six bits, lowest bits first, without padding. Byte 65
// alone gives the positions 1 (65 & 63) and 1 (65 >> 6); four bytes give 4 + 2 = 6 characters.
QByteArray Empacota(const QByteArray& p_Bytes)
{
    QByteArray saida;
    saida.reserve((p_Bytes.size() + 2) / 3 * 4);
    for (qsizetype i = 0; i < p_Bytes.size(); i += 3) {
        const qsizetype n = std::min<qsizetype>(3, p_Bytes.size() - i);
        uint32_t v = 0;
        for (qsizetype j = 0; j < n; ++j)
            v |= uint32_t(static_cast<uint8_t>(p_Bytes[i + j])) << (8 * j);
        for (qsizetype j = 0; j <= n; ++j)  // n bytes give n + 1 characters
            saida += ALFABETO[(v >> (6 * j)) & 63];
    }
    return saida;
}

std::optional<QByteArray> Desempacota(const QByteArray& p_Texto)
{
    // A single character left over holds six bits, less than one byte, so Empacota never gives
    // such a length.
    if (p_Texto.size() % 4 == 1)
        return std::nullopt;
    QByteArray saida;
    saida.reserve(p_Texto.size() / 4 * 3 + 2);
    for (qsizetype i = 0; i < p_Texto.size(); i += 4) {
        const qsizetype n = std::min<qsizetype>(4, p_Texto.size() - i);
        uint32_t v = 0;
        for (qsizetype j = 0; j < n; ++j) {
            const int seis = Inverso()[static_cast<unsigned char>(p_Texto[i + j])];
            if (seis < 0)
                return std::nullopt;
            v |= uint32_t(seis) << (6 * j);
        }
        // A last group of two or three characters gives one or two bytes. Empty text gives an
        // empty array, not nullopt.
        for (qsizetype j = 0; j < n - 1; ++j)
            saida += static_cast<char>((v >> (8 * j)) & 0xFF);
    }
    return saida;
}

}  // namespace

QString RetornaCodigoTexto(const QString& p_Texto, bool p_Numerico)
{
    QString codigo;
    if (p_Numerico) {
        // Each character becomes its code plus 7 in decimal: "AB" gives "72" and "73", and the
        // filling below makes it "7273830517".
        for (const QChar c : p_Texto)
            codigo += QString::number(c.unicode() + DESLOCAMENTO_CODIGO);
    } else {
        codigo = p_Texto;
    }
    return (codigo + DIGITOS_FIXOS).left(10);
}

// Uses the code's first nine characters, counting missing ones and non-digits as 0. The first
// check digit takes the tenth place, so the second one covers it too. "2000000000" gives 20 % 11 =
// 9, then (22 + 18) % 11 = 7, so 150 + 90 + 7 = 247. The answer lies between 150 and 249.
int RetornaDigitosChave(const QString& p_Codigo)
{
    int digitos[10] = {};
    for (int i = 0; i < 9; ++i)
        digitos[i] = i < p_Codigo.size() ? ValorDigito(p_Codigo.at(i)) : 0;
    digitos[9] = DigitoMod11(digitos, PESOS_PRIMEIRO, 9);
    const int segundo = DigitoMod11(digitos, PESOS_SEGUNDO, 10);
    return INICIO_FAIXA_DIGITOS + digitos[9] * 10 + segundo;
}

std::optional<uint16_t> ChaveCriptografia(const QString& p_NumeroEmpresa)
{
    const QString numero = p_NumeroEmpresa.trimmed();
    if (numero.size() != 14)
        return std::nullopt;
    // Compared with '0' to '9' directly, so digits of other scripts are refused.
    for (const QChar c : numero)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // With 247 from RetornaDigitosChave the key is 47247; the largest possible, 47249, fits 16
    // bits.
    return static_cast<uint16_t>(RetornaDigitosChave(RetornaCodigoTexto(numero, false)) + DESLOCAMENTO_CHAVE);
}

QString MensagemChaveCriptografia(const QString& p_NumeroEmpresa)
{
    if (ChaveCriptografia(p_NumeroEmpresa))
        return QString();
    return QStringLiteral("A chave de criptografia da instalação não está definida.\r\n"
                          "Informe os 14 dígitos de [CHAVE] NUMERO_EMPRESA em DUXOR_BANCO.INI.");
}

QString NumeroEmpresaChave()
{
    const TArquivoIni ini(PastaPrograma() + QStringLiteral("DUXOR_BANCO.INI"));
    // A missing file or key gives empty text, which ChaveCriptografia refuses for its length.
    return ini.LeTexto(QStringLiteral("CHAVE"), QStringLiteral("NUMERO_EMPRESA")).trimmed();
}

QString CodificaTexto(const QString& p_Texto, int p_Chave)
{
    QStringEncoder cp1252("windows-1252");
    // Characters that Windows-1252 lacks do not survive the round trip.
    const QByteArray bytes = cp1252.encode(p_Texto);
    return QString::fromLatin1(Empacota(Fluxo(bytes, p_Chave, true)));
}

QString DecodificaTexto(const QString& p_Texto, int p_Chave)
{
    const std::optional<QByteArray> bytes = Desempacota(p_Texto.toLatin1());
    // Empty text also stands for input that cannot be unpacked, so a caller cannot tell it from an
    // empty value.
    if (!bytes)
        return QString();
    QStringDecoder cp1252("windows-1252");
    return cp1252.decode(Fluxo(*bytes, p_Chave, false));
}
