// The registry-number check (ValidaMatricula) over 200,000 numbers, nine in
// ten valid, against an independent reference written here: the same rules
// on the numbers' bytes with the year limit given. Rounds interleaved.
// Prints the numbers checked per second (goal: over 2,000,000 on one core)
// and the ratio to the reference.
#include "core/base/Matricula.h"

#include "bench/Rodadas.h"

#include <QDate>
#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The reference: 32 characters, collection 01 or 02, service 55, a year
// from 1800 to p_Ano, a book type 1-9 and two modulus-11 check digits.
bool Referencia(const std::string& p_Numero, int p_Ano)
{
    if (p_Numero.empty())
        return true;
    if (p_Numero.size() != 32)
        return false;
    const char* m = p_Numero.data();
    for (int i = 0; i < 32; ++i)
        if (m[i] < '0' || m[i] > '9')
            return false;
    if (m[6] != '0' || (m[7] != '1' && m[7] != '2') || m[8] != '5' || m[9] != '5' || m[14] == '0')
        return false;
    const int ano = (m[10] - '0') * 1000 + (m[11] - '0') * 100 + (m[12] - '0') * 10 + (m[13] - '0');
    if (ano < 1800 || ano > p_Ano)
        return false;
    int digitos[2];
    for (int k = 0; k < 2; ++k) {
        int soma = 0;
        const int tamanho = 30 + k;
        for (int i = 0; i < tamanho; ++i)
            soma += (i < 30 ? m[i] - '0' : digitos[0]) * (tamanho + 1 - i);
        const int d = soma * 10 % 11;
        digitos[k] = d == 10 ? 1 : d;
    }
    return m[30] - '0' == digitos[0] && m[31] - '0' == digitos[1];
}

}  // namespace

int main()
{
    constexpr int N = 200000;
    QStringList numeros;
    std::vector<std::string> bytes;
    for (int i = 0; i < N; ++i) {
        QString m = MontaMatricula(QStringLiteral("123456"), 1 + i % 3, 1950 + i % 70, 1 + i % 9, i % 500, i % 300,
                                   i, TDateTime::DeData(QDate(2010, 1, 1)));
        if (i % 10 == 9)
            m[31] = QChar(u'0' + (m[31].digitValue() + 1) % 10);
        numeros << m;
        bytes.push_back(m.toStdString());
    }
    const int ano = QDate::currentDate().year();
    int validos = 0, validosReferencia = 0;
    TComparacao c;
    c.camada = [&] {
        validos = 0;
        for (const QString& m : numeros)
            validos += ValidaMatricula(m);
    };
    c.bruto = [&] {
        validosReferencia = 0;
        for (const std::string& m : bytes)
            validosReferencia += Referencia(m, ano);
    };
    RodaRodadas(c, 2);
    {
        TComparacao limpa;
        limpa.camada = c.camada;
        limpa.bruto = c.bruto;
        c = limpa;
    }
    RodaRodadas(c, 21);
    if (validos != validosReferencia)
        std::printf("AVISO: %d válidas pela rotina, %d pela referência\n", validos, validosReferencia);
    const double porSegundo = double(N) * double(c.razoes.size()) / c.tempoCamada;
    std::printf("base: referência independente (as mesmas regras sobre os bytes do número, ano limite dado)\n");
    std::printf("ValidaMatricula: %.2f milhões de números por segundo (meta > 2: %s); referência: %.2f milhões\n",
                porSegundo / 1e6, porSegundo > 2e6 ? "atingida" : "NÃO atingida",
                double(N) * double(c.razoes.size()) / c.tempoBruto / 1e6);
    std::printf("ValidaMatricula / referência = %.3f (mediana de %zu rodadas alternadas)\n", c.Mediana(),
                c.razoes.size());
    return 0;
}
