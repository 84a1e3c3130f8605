/*
 * Gives short names to two kinds of callback: those built on Event take arguments and hand back no
 * result, while those built on Delegate return one. They are aliases and not new types, so
 * ED_Void_I and ED_1Param<int> are interchangeable.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"

// The framework's named callback lists. Each can be made from one function, and joined to another with Add.

namespace jv {

class Node;

using ED_Void = Event<>;
using ED_Void_I = Event<int>;
using ED_Void_B = Event<bool>;
using ED_Void_F = Event<float>;
using ED_Void_S = Event<const std::string&>;
using ED_Bool_I = Delegate<bool(int)>;
using ED_Void_Go = Event<Node&>;
using ED_Void_Go_I = Event<Node&, int>;

template <class A>
using ED_1Param = Event<A>;
template <class A, class B>
using ED_2Param = Event<A, B>;
template <class A, class B, class C>
using ED_3Param = Event<A, B, C>;
template <class A, class B, class C, class D>
using ED_4Param = Event<A, B, C, D>;

template <class Result>
using ED_0Param_Return = Delegate<Result()>;
template <class A, class Result>
using ED_1Param_Return = Delegate<Result(A)>;
// The result type comes last here, though it leads in the signature: ED_2Param_Return<int, float,
// bool> is Delegate<bool(int, float)>.
template <class A, class B, class Result>
using ED_2Param_Return = Delegate<Result(A, B)>;
template <class A, class B, class C, class Result>
using ED_3Param_Return = Delegate<Result(A, B, C)>;
template <class A, class B, class C, class D, class Result>
using ED_4Param_Return = Delegate<Result(A, B, C, D)>;

}  // namespace jv
