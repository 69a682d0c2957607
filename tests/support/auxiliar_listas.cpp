// A workstation working on the shared local lists, for the tests that run
// several at once: "acrescenta PASTA PREFIXO N" adds N doctors PREFIXO-i;
// "remove PASTA PREFIXO VEZES" loads the doctors, removes those whose name
// begins with PREFIXO and rewrites the file, VEZES times; "declarante PASTA
// PREFIXO N" adds N declarants PREFIXO-i, printing "PRIMEIRO" once the first
// is in the file.
#include "registers/listas/ListasLocais.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5)
        return 2;
    const QString pasta = a[2], prefixo = a[3];
    const int n = a[4].toInt();
    TListasLocais listas(pasta);
    if (a[1] == QLatin1String("acrescenta")) {
        listas.CarregaMedicos();
        int falhas = 0;
        for (int i = 0; i < n; ++i)
            if (!listas.ListaMedicos.Acrescenta({prefixo + QStringLiteral("-%1").arg(i), QString::number(1000 + i)}))
                ++falhas;
        std::printf("%d\n", falhas);
        return falhas == 0 ? 0 : 1;
    }
    if (a[1] == QLatin1String("declarante")) {
        listas.CarregaDeclarante();
        int falhas = 0;
        for (int i = 0; i < n; ++i) {
            TMemoryDeclarantes d;
            d.NOMEDECLARANTE = prefixo + QStringLiteral("-%1").arg(i);
            d.CPF = QString::number(10000000000LL + i);
            if (!listas.ListaDeclarantes.Acrescenta(d.Campos()))
                ++falhas;
            if (i == 0) {
                std::printf("PRIMEIRO\n");
                std::fflush(stdout);
            }
        }
        std::printf("%d\n", falhas);
        return falhas == 0 ? 0 : 1;
    }
    if (a[1] == QLatin1String("remove")) {
        for (int v = 0; v < n; ++v) {
            listas.CarregaMedicos();
            auto& itens = listas.ListaMedicos.Itens();
            itens.erase(std::remove_if(itens.begin(), itens.end(),
                                       [&](const TMemoryMedicos& m) { return m.NOME.startsWith(prefixo); }),
                        itens.end());
            if (!listas.ListaMedicos.GravaManutencao())
                return 1;
        }
        return 0;
    }
    return 2;
}
