#pragma once
// The registry office's own data (its record, row 1, and its city) and its
// two logos, loaded once per start and read by the main window and by the
// report and document code. The record and city classes live in the
// registers layer, above this one: the program installs the loader that
// reads them.
#include <QImage>
#include <QString>

#include <functional>

// What the loader reads: the office record's columns, its city and the two
// pictures. Encontrado is false when the office has no record yet.
struct TRegistroEmpresa {
    bool Encontrado = false;
    QString NOME, CNPJ, GERENCIAEXECUTIVA, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, DDD, TELEFONE, FAX, EMAIL,
        CPFTITULAR, TITULAR, CARGOTITULAR, SUBSTITUTO, CARGOSUBSTITUTO, OFICIALEMEXERCICIO, OFICIONOTAS,
        REGISTROIMOVEIS, REGISTROTITULOS, REGISTROCIVIL, PROTESTO, CODSERVENTIA;
    int CODCIDADE = 0;
    QString Cidade, Estado;
    QImage Logotipo, LogoRelatorio;
};
using TCarregadorEmpresa = std::function<TRegistroEmpresa()>;

class TInfoEmpresa {
public:
    static TInfoEmpresa* GetInstance();
    // Replaces every value with the current record (empty values when there
    // is no record or no loader); a picture that cannot be copied is
    // reported and the texts stay.
    void GetInfoEmpresa();

    static void DefineCarregador(TCarregadorEmpresa p_Carregador);
    static bool CarregadorDefinido();

    static inline QString NomeEmpresa, NomeEmpresa2, CNPJ, GerenciaExecutiva, Endereco, NumeroPredio, Bairro, CEP,
        DDD, Telefone, Fax, Email, CPFTitular, Titular, CargoTitular, Substituto, CargoSubstituto,
        OficialEmExercicio, OficioNotas, RegistroImoveis, RegistroTitulos, RegistroCivil, Protesto, CodServentia;
    static inline int CodCidade = 0;
    static inline QString Cidade, Estado;
    static QImage& Logotipo();
    static QImage& LogoRelatorio();

    // Empties every value (the program's end, and tests).
    static void Limpa();

private:
    TInfoEmpresa() = default;
};
