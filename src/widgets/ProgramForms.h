/*
 * Program::form<T>() asks the form registry for T, passing a factory that builds T from this
 * program.
 */
#pragma once

#include "foundation/Program.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"

template <class T> T& Program::form()
{
    return forms().get<T>([this] { return new T(*this); });
}
