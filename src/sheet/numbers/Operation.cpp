/*
 * Gives the names and signs of the four operations. Names come from the combo list, so each
 * operation has a single text.
 */
#include "Operation.h"

const Choices<Operation>& operationChoices()
{
    static const Choices<Operation> all{{QStringLiteral("Toplama"), Operation::Toplama},
                                        {QStringLiteral("Çıkarma"), Operation::Cikarma},
                                        {QStringLiteral("Çarpma"), Operation::Carpma},
                                        {QStringLiteral("Bölme"), Operation::Bolme}};
    return all;
}

QString operationName(Operation operation)
{
    // Looks the operation up in the combo list, so the name matches what the combo shows.
    return operationChoices()[choiceIndex(operationChoices(), operation)].text;
}

QString operationSign(Operation operation)
{
    switch (operation) {
    case Operation::Toplama: return QStringLiteral("+");
    case Operation::Cikarma: return QStringLiteral("-");
    case Operation::Carpma: return QStringLiteral("x");
    case Operation::Bolme: return QStringLiteral("÷");
    }
    // Reached only for a value outside the enum, which gets an empty sign.
    return {};
}

QString columnSign(Operation operation)
{
    return operation == Operation::Bolme ? QStringLiteral("-") : operationSign(operation);
}
