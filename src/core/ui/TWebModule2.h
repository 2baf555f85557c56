#pragma once

#include <QObject>

// The web-service module: created at start-up with its single default action, never used.
class TWebModule2 final : public QObject {
    Q_OBJECT

public:
    explicit TWebModule2(QObject* parent = nullptr);
};
