#pragma once

#include "model_entities/referrerinfo.h"
#include "model_entities/useragentinfo.h"

#include <QString>

/// Names a visitor's browser, operating system and referring site. The default
/// asks the User-Agent and referrer rule tables; tests hand in their own.
class VisitorHeaderAnalyser
{
public:
    virtual ~VisitorHeaderAnalyser() = default;
    virtual UserAgentInfo analyseUserAgent(const QString& userAgent) = 0;
    virtual ReferrerInfo analyseReferrer(const QString& referrer) = 0;

    /// The process-wide analyser over the built-in rule tables.
    static VisitorHeaderAnalyser* defaultAnalyser();
};
