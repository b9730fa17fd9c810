// Lit surfaces: world-space normal and position for the directional light and the rim.
uniform vec4 _MainTex_ST;
out vec3 v_normal;
out vec3 v_world;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_world = (u_model * vec4(a_position, 1.0)).xyz;
    v_normal = u_normal_matrix * a_normal;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
