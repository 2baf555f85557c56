#pragma once

#include <QObject>

// The web-service module: created at start-up with its single default action, never used.
class WebServiceModule final : public QObject {
    Q_OBJECT

public:
    explicit WebServiceModule(QObject* parent = nullptr);
};
